#include "tools/table/DatabaseTableObjectCreateTool.h"

#include <QCursor>
#include <QFileInfo>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "commands/objects/InsertObject.h"
#include "commands/pages/InsertPageCmd.h"
#include "document/DornelDoc.h"
#include "merge/CADOFileDialog.h"
#include "merge/CADO_MM_Provider.h"
#include "merge/IDlgFields.h"
#include "merge/IWaitDlg.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/table/CCell.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"

IMPLEMENT_DYNCREATE(DatabaseTableObjectCreateTool, PlacementTool)

namespace {
constexpr UINT kPanCursor = 15217;
constexpr UINT kTableCursor = 17028;
constexpr UINT IDS_VDB_EXTENSION = 2372;
constexpr UINT IDS_NO_FIELDS = 1891;
constexpr UINT IDS_NO_RECORDS = 1892;
constexpr UINT IDS_RECORD_OF = 4825;
constexpr int kRectDrag = 2;
constexpr int kPanState = 7;
constexpr int kInvalidateDelay = 250;

void Tell(UINT id)
{
    if (CWinApp* app = CWinApp::Get())
        app->DoMessageBox(LoadResString(id), MB_OK | MB_ICONERROR, id);
}
} // namespace

DatabaseTableObjectCreateTool::DatabaseTableObjectCreateTool() = default;

DatabaseTableObjectCreateTool::~DatabaseTableObjectCreateTool() = default;

bool DatabaseTableObjectCreateTool::OpenProvider(const CString& connection, const CString& path,
                                                 const CString& tableHint)
{
    m_pProvider.reset();
    auto external = std::make_unique<CADO_MM_Provider>(connection, path, tableHint);
    if (external->Open()) {
        m_pProvider = std::move(external);
        return true;
    }
    const QString suffix = QFileInfo(path.ToQString()).suffix();
    if (suffix.compare(LoadResString(IDS_VDB_EXTENSION).ToQString(), Qt::CaseInsensitive) != 0)
        return false;
    auto own = std::make_unique<CVDB_MM_Provider>(path);
    if (!own->Open())
        return false;
    m_pProvider = std::move(own);
    return true;
}

bool DatabaseTableObjectCreateTool::ReadData()
{
    m_FieldNames.RemoveAll();
    m_Records.clear();
    m_nRecordCount = 0;
    m_nFieldCount = 0;
    if (!m_pProvider)
        return false;
    // Field values are given only while merging; an own database's field
    // count is that of the line read last, so the names come from the
    // header.
    m_pProvider->EnableMerge();
    m_pProvider->GetFieldNames(m_FieldNames);
    m_nFieldCount = int(m_FieldNames.GetSize());
    m_nRecordCount = std::max(0, m_pProvider->GetRecordCount());
    for (int record = 0; record < m_nRecordCount; ++record) {
        if (!m_pProvider->MoveToRecord(record))
            break;
        std::vector<CString> row;
        row.reserve(size_t(m_nFieldCount));
        for (int field = 0; field < m_nFieldCount; ++field)
            row.push_back(m_pProvider->GetFieldText(m_FieldNames[field]));
        m_Records.push_back(std::move(row));
    }
    m_pProvider->DisableMerge();
    m_nRecordCount = int(m_Records.size());

    std::vector<bool> keep(static_cast<size_t>(m_nFieldCount), false);
    for (const std::vector<CString>& row : m_Records)
        for (size_t field = 0; field < row.size(); ++field)
            keep[field] = keep[field] || !row[field].IsEmpty();
    KeepFields(keep);

    // Without records every field is empty in all of them: the missing
    // records are told first, or their message could never show.
    if (m_nRecordCount == 0) {
        Tell(IDS_NO_RECORDS);
        return false;
    }
    if (m_nFieldCount == 0) {
        Tell(IDS_NO_FIELDS);
        return false;
    }
    return true;
}

void DatabaseTableObjectCreateTool::KeepFields(const std::vector<bool>& keep)
{
    for (int field = m_nFieldCount - 1; field >= 0; --field) {
        if (size_t(field) < keep.size() && keep[size_t(field)])
            continue;
        m_FieldNames.RemoveAt(field);
        for (std::vector<CString>& row : m_Records)
            if (size_t(field) < row.size())
                row.erase(row.begin() + field);
    }
    m_nFieldCount = int(m_FieldNames.GetSize());
}

bool DatabaseTableObjectCreateTool::FillTable(CmdTransaction& transaction, Spread* spread, const CRect& rect,
                                              int first, bool header, int& next)
{
    next = m_nRecordCount;
    DornelDoc* document = transaction.GetDocument();
    Layer* layer = spread ? spread->GetLastLayer() : nullptr;
    if (!document || !layer || m_nFieldCount == 0)
        return false;
    const CRect limit = spread->GetMarginsRect();

    auto* object = new TableObject;
    object->FitToRect(rect, true);
    object->ApplyDefaultAttributes(document->GetAttributesMgr(), rect);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(object, layer, false)));
    object->InitTable(document, 1, m_nFieldCount, false);
    object->ApplyDefaultTextAtts(document->GetAttributesMgr());
    CTableProxy* table = object->GetTable();

    int row = 0;
    if (header) {
        for (int field = 0; field < m_nFieldCount; ++field)
            if (!m_FieldNames[field].IsEmpty())
                if (Table::CCell* cell = table->GetCell(field, 0))
                    cell->SetPlainText(m_FieldNames[field]);
        object->Recompose();
        ++row;
    }
    for (int record = first; record < m_nRecordCount; ++record) {
        // The header row (or the first record) is the row made with the
        // table; every further record gets a row of its own.
        if (row > 0)
            table->InsY(1, row);
        const std::vector<CString>& values = m_Records[size_t(record)];
        for (int field = 0; field < m_nFieldCount && size_t(field) < values.size(); ++field)
            if (!values[size_t(field)].IsEmpty())
                if (Table::CCell* cell = table->GetCell(field, row))
                    // A value is data: one beginning with "=" is no formula.
                    cell->SetPlainText(values[size_t(field)]);
        object->Recompose();
        // A page too short for even one record after the header keeps one.
        if (table->GetPos(0, row + 1).y - table->GetPos(0, 0).y > limit.Height() && row > (header ? 1 : 0)) {
            table->DelY(1, row);
            next = record;
            break;
        }
        ++row;
    }
    object->Recompose();
    const CRect box = table->GetBBox();
    object->SetSize(CSize(box.Width(), box.Height()));
    object->Recompose();
    object->InvalidateBounds(kInvalidateDelay);
    return next < m_nRecordCount;
}

void DatabaseTableObjectCreateTool::CreateTablesInRect(Spread* spread, const CRect& dragged, bool click)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!document || !engine || !spread)
        return;
    const CRect visible = view->GetVisiblePaperRect();
    CRect rect = dragged;
    if (click) {
        // The page area's width from the click would run past the page's
        // edge; the table spans the page area instead.
        const CRect area = spread->GetMarginsRect();
        rect.left = area.left;
        rect.right = area.right;
    }
    rect.bottom = rect.top;

    CADOFileDialog chooser(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (chooser.DoModal() != IDOK)
        return;
    const CString connection = chooser.GetConnectionString();
    if (connection.IsEmpty())
        return;
    if (!OpenProvider(connection, chooser.GetPathName(), chooser.GetDatabaseFileName()))
        return;
    if (!m_pProvider->Preview() || !ReadData())
        return;

    std::unique_ptr<IDlgFields> fields(CreateDialogByName<IDlgFields>("DlgFieldsRequest"));
    if (!fields)
        return;
    fields->SetFields(m_FieldNames);
    if (!fields->Run())
        return;
    std::vector<bool> keep(static_cast<size_t>(m_nFieldCount), false);
    for (int field = 0; field < m_nFieldCount; ++field)
        keep[size_t(field)] = fields->IsFieldSelected(field);
    KeepFields(keep);
    if (m_nFieldCount == 0)
        return;

    bool master = false;
    int page = document->GetPageIndexAt(spread, rect, &master);
    if (page < 0 || master) {
        // Off the pages: the records continue after the spread's first page.
        Page* first = spread->GetPage(0);
        page = first ? document->GetPageIndexAt(spread, first->GetRect(), &master) : -1;
    }
    Spread* firstSpread = spread;
    {
        CmdTransaction transaction(document, CString());
        std::unique_ptr<IWaitDlg> wait(CreateDialogByName<IWaitDlg>("WaitDlgRequest"));
        if (wait)
            wait->Show();
        int next = 0;
        while (FillTable(transaction, spread, rect, next, true, next)) {
            CString progress;
            progress.Format(LoadResString(IDS_RECORD_OF), next, m_nRecordCount);
            if (wait) {
                wait->SetProgress(next * 100 / m_nRecordCount, progress);
                if (wait->IsCancelled())
                    break;
            }
            if (page < 0)
                break;
            DocModel* model = document->GetDocModel();
            const Page* before = model ? model->GetPage(page, false) : nullptr;
            transaction.DoDocumentCmd(
                Kernel::CPtr<DocumentCmd>(new InsertPageCmd(document, nullptr, page + 1, -1, 0, 1, true)));
            ++page;
            Spread* nextSpread = document->GetSpreadOfPage(page);
            const Page* after = model ? model->GetPage(page, false) : nullptr;
            if (!nextSpread)
                break;
            if (before && after)
                rect.OffsetRect(after->GetRect().left - before->GetRect().left,
                                after->GetRect().top - before->GetRect().top);
            spread = nextSpread;
        }
        if (wait)
            wait->Hide();
        engine->GoToSpread(firstSpread);
        view->SetZoomToRect(visible);
    }
}

void DatabaseTableObjectCreateTool::OnDragEnd(UINT flags)
{
    DornelView* view = GetDornelView();
    if (GetDragState() != kRectDrag) {
        PlacementTool::OnDragEnd(flags);
        if (view)
            view->ActivateCurrentTool(true, true);
        return;
    }
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    Spread* spread = engine ? engine->GetSpreadAtPoint(GetDragStart()) : nullptr;
    if (spread)
        CreateTablesInRect(spread, GetDragRectOnSpread(true), IsDragRectEmpty());
    if (view)
        view->ActivateCurrentTool(true, true);
}

bool DatabaseTableObjectCreateTool::GetCursor(QCursor& cursor)
{
    cursor = CXTPCursorManager::LoadCursorW(GetDragState() == kPanState ? kPanCursor : kTableCursor);
    return true;
}
