/*
 * Fills a list with one row per site page or master page and carries ticks over from one fill to
 * the next. A load remembers the ticked keys, clears the rows, has the derived list add its
 * records through AddPageRow or AddMasterPageRow, appends the blank rows, and ends in FinishFill,
 * which ticks and sorts. Items hold bare pointers to records owned elsewhere, so each pointer must
 * be cleared before its record is freed. Rows keep a spread number rather than a spread, and the
 * spread is looked up afresh whenever it is needed.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrl.h"

#include "commands/web/WebPagePropertiesCmd.h"

#include <QFileInfo>
#include <QPainter>

#include "commands/CmdTransaction.h"
#include "commands/pages/DeleteMasterPageCmd.h"
#include "commands/web/DeleteWebPageCmd.h"
#include "dialogs/DeletePageDlg.h"
#include "dialogs/WebMasterDeleteDlg.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/Tree.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "settings/AppAttributesMgr.h"
#include "platform/ui/services/DialogService.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrlPage.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"

namespace CP = WebToolsCellPainter;

WebPageManagerListCtrl::WebPageManagerListCtrlData::WebPageManagerListCtrlData(int columns, int level, int key,
                                                                                bool blank)
    : m_pInfo(std::make_unique<PageRowInfo>()), m_bBlank(blank)
{
    // At least one cell exists even for a column count of 0, so the tick cell can always be
    // indexed.
    m_pInfo->cells.resize(static_cast<size_t>(std::max(columns, 1)));
    m_pInfo->level = level;
    m_pInfo->key = key;
}

WebPageManagerListCtrl::WebPageManagerListCtrlData::~WebPageManagerListCtrlData() = default;

WebPageManagerListCtrl::WebPageManagerListCtrl(QWidget* parent) : WebToolsListCtrl(parent) {}

WebPageManagerListCtrl::~WebPageManagerListCtrl()
{
    // The items' data words point at records going with the list.
    for (int row = 0; row < GetItemCount(); ++row)
        SetItemData(row, nullptr);
}

int WebPageManagerListCtrl::SpreadKey(const Spread* spread)
{
    return spread ? spread->GetSpreadNumber() : -1;
}

// Document, view and currentSpread count only when firstTime is true; a later call refills from
// the stored document and restores the remembered ticks instead.
void WebPageManagerListCtrl::LoadPages(DornelDoc* document, int currentSpread, CView* view, bool firstTime)
{
    m_bMasterList = false;
    if (firstTime)
    {
        m_pDocument = document;
        m_pView = view;
        InitList();
    }
    else
    {
        // The keys must be collected before ClearRows, because ticks and keys live in the records
        // it frees.
        for (int row = 0; row < GetRowCount(false); ++row)
            if (IsRowTicked(row))
                m_RememberedKeys.push_back(static_cast<unsigned>(GetRowKey(row)));
        ClearRows();
    }
    FillFromSiteTree();
    FinishFill(firstTime, currentSpread);
}

void WebPageManagerListCtrl::FillFromSiteTree()
{
    bool fileNames = false;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Web UI Show Pages As Filenames"), fileNames);
    int counter = 0;
    bool first = true;
    // Visits the tree in pre-order: A with child B, followed by sibling C, gives rows A, B, C at
    // depths 0, 1, 0. A node that is no page gets no row, yet its children are still visited one
    // level deeper.
    std::function<void(Tree*, int)> walk = [&](Tree* node, int depth) {
        for (; node; node = node->GetNextSibling())
        {
            if (auto* page = dynamic_cast<WebSiteDocPage*>(node))
            {
                CString name;
                // A page without properties still gets a row, with an empty name. For file names
                // only the last suffix is cut, so "a.b.html" shows as "a.b".
                if (WebPageProperties* properties = page->GetPageProperties())
                    name = fileNames ? CString(QFileInfo(properties->GetOutputPath().ToQString()).completeBaseName())
                                     : properties->GetPageName();
                AddPageRow(counter++, name, first ? ImageHomePage : ImagePage, depth, page);
            }
            first = false;
            walk(node->GetFirstChild(), depth + 1);
        }
    };
    walk(m_pDocument ? m_pDocument->GetFirstSiteNode() : nullptr, 0);
    AddBlankRows(counter);
}

void WebPageManagerListCtrl::LoadMasterPages(DornelDoc* document, int currentSpread, CView* view, bool firstTime)
{
    // Set before any row is added, since FindSpreadByKey searches masters or pages according to
    // this flag.
    m_bMasterList = true;
    if (firstTime)
    {
        m_pDocument = document;
        m_pView = view;
        InitList();
    }
    else
    {
        for (int row = 0; row < GetRowCount(false); ++row)
            if (IsRowTicked(row))
                m_RememberedKeys.push_back(static_cast<unsigned>(GetRowKey(row)));
        ClearRows();
    }
    int counter = 0;
    if (m_pDocument)
    {
        std::vector<CString> names;
        m_pDocument->GetPageNames(names, true);
        for (int i = 0; i < m_pDocument->GetMasterSpreadCount(); ++i)
        {
            // Names are matched to masters by index; a master beyond the end of the names gets an
            // empty one.
            const CString name = i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)] : CString();
            AddMasterPageRow(counter++, name, ImageMasterPage, m_pDocument->GetMasterSpread(i));
        }
    }
    AddBlankRows(counter);
    FinishFill(firstTime, currentSpread);
}

void WebPageManagerListCtrl::FinishFill(bool firstTime, int currentSpread)
{
    // Ticks go back by key, not by row position. A key whose page has gone matches no row and is
    // dropped when the keys are cleared.
    for (unsigned key : m_RememberedKeys)
        for (int row = 0; row < GetRowCount(false); ++row)
            if (GetRowKey(row) == static_cast<int>(key))
            {
                GetRowCells(row)[TickColumn].value = 1;
                break;
            }
    m_RememberedKeys.clear();
    if (firstTime)
    {
        BuildFooter();
        for (int row = 0; row < GetRowCount(false); ++row)
            if (GetRowKey(row) == currentSpread)
            {
                GetRowCells(row)[TickColumn].value = 1;
                // Only a row from the twelfth on is scrolled to; rows 0 to 10 leave the list at
                // its top.
                if (row >= 11)
                    ScrollRows(row);
                break;
            }
        UpdateTickCount(false);
    }
    UpdateCheckHeaders();
    // Rows were inserted in document order, so the header's current sort is applied again. The
    // ticks travel with the records.
    SortByColumn(GetHeader()->GetSortColumn(), GetHeader()->GetSortAscending());
}

// A blank row answers kBlankKey, and a row without a record answers -1.
int WebPageManagerListCtrl::GetRowKey(int row) const
{
    PageRowInfo* info = GetRowInfo(row);
    return info ? info->key : -1;
}

// The parameter has the base type on purpose: the item stores an untyped pointer, and GetRowInfo
// and GetRecord cast it back to exactly this base type.
void WebPageManagerListCtrl::InsertRowItem(int row, const CString& name, int image,
                                           WebPageManagerListCtrlData* data)
{
    InsertItem(row, name, data, image);
}

void WebPageManagerListCtrl::AddBlankRows(int rowCount)
{
    // Old blank records go first, so no item is left pointing at one that the loop below replaces.
    FreeBlankRows();
    for (int i = 0; i < BlankRowCount; ++i)
    {
        m_pBlankRows[i] = std::make_unique<WebPageManagerListCtrlData>(GetColumnCount(), 0, kBlankKey, true);
        for (CellState& cell : m_pBlankRows[i]->GetInfo()->cells)
            cell.enabled = 0;
        InsertItem(rowCount + i, CString(), m_pBlankRows[i].get(), -1);
    }
}

// Only the records are freed; their items stay in the list with null data until they are deleted
// or replaced.
void WebPageManagerListCtrl::FreeBlankRows()
{
    for (auto& blank : m_pBlankRows)
    {
        for (int row = 0; row < GetItemCount(); ++row)
            if (blank && GetItemData(row) == blank.get())
                SetItemData(row, nullptr);
        blank.reset();
    }
}

WebPageManagerListCtrl::PageRowInfo* WebPageManagerListCtrl::GetRowInfo(int row) const
{
    auto* data = static_cast<WebPageManagerListCtrlData*>(GetItemData(row));
    return data ? data->GetInfo() : nullptr;
}

// The order matters: items let go of their records, then the derived list and the blank rows free
// them, and last the items go. Freeing first would leave items with dangling pointers.
void WebPageManagerListCtrl::ClearRows()
{
    for (int row = 0; row < GetItemCount(); ++row)
        SetItemData(row, nullptr);
    DeleteRowData();
    FreeBlankRows();
    DeleteAllItems();
}

// The pointer reaches into the record's vector and dies with the record, so it must not be kept
// across a refill.
CellState* WebPageManagerListCtrl::GetRowCells(int row) const
{
    PageRowInfo* info = GetRowInfo(row);
    return info ? info->cells.data() : nullptr;
}

int WebPageManagerListCtrl::GetRowIndent(int row) const
{
    PageRowInfo* info = GetRowInfo(row);
    // A page at level 2 is indented by 2 * 12 = 24.
    return info ? kIndentPerLevel * info->level : 0;
}

void WebPageManagerListCtrl::DrawFirstColumnCell(int row, int, QPainter& dc, const QColor& textColour, const QColor&,
                                                 const QRect& rect, int value)
{
    const CString text = GetItemText(row, 0);
    QRect box = GetCheckRect(rect.topLeft()).translated(GetRowIndent(row), 0);
    // Without text the box is centred, dropping the indent: a box 14 wide in a cell 110 wide
    // starts 48 from the left edge.
    if (text.IsEmpty())
        box.moveLeft(rect.left() + (rect.width() - box.width()) / 2);
    CP::DrawCheckBox(dc, box, QColor(Qt::white), QColor(Qt::black), value != 0);
    GetRowImages().Draw(dc, GetItemImage(row), QPoint(box.right() + 1 + 2, rect.top()));
    // QRect::right() is the last column inside the box, hence the + 1. The width below is held at
    // 0 when a deep indent pushes the text past the cell.
    const int textLeft = box.right() + 1 + 21;
    CP::DrawCellText(dc, QRect(textLeft, rect.top(), std::max(0, rect.right() - textLeft + 1), rect.height()), text,
                     textColour, 0);
}

void WebPageManagerListCtrl::CreateRowImages()
{
    VUIImageList& images = GetRowImages();
    images.Create(RowImageSize, RowImageSize, Qt::white);
    // The order is fixed by RowImage, whose values 1 to 3 index the second to fourth images here.
    for (unsigned id : {15076u, 15070u, 15068u, 15078u, 15072u, 15071u, 15069u})
        images.AddFromResource(id);
}

Spread* WebPageManagerListCtrl::GetRowSpread(int row) const
{
    return IsRealRow(row) ? FindSpreadByKey(GetRowKey(row)) : nullptr;
}

bool WebPageManagerListCtrl::AnyModified(const std::vector<CellState>& cells, int first, int last)
{
    // A last column beyond the row's cells is cut off rather than read.
    for (int column = first; column <= last && column < static_cast<int>(cells.size()); ++column)
        if (cells[static_cast<size_t>(column)].modified)
            return true;
    return false;
}

// Searches the document on each call, so a page deleted since the fill gives null instead of a
// stale pointer.
Spread* WebPageManagerListCtrl::FindSpreadByKey(int key) const
{
    if (!m_pDocument)
        return nullptr;
    const int count = m_bMasterList ? m_pDocument->GetMasterSpreadCount() : m_pDocument->GetSpreadCount();
    for (int i = 0; i < count; ++i)
    {
        Spread* spread = m_bMasterList ? m_pDocument->GetMasterSpread(i) : m_pDocument->GetSpread(i);
        if (SpreadKey(spread) == key)
            return spread;
    }
    return nullptr;
}

// Returns true when blankness alone settles the order: blank against real gives 1, real against
// blank -1, two blanks 0. A null record counts as blank, and result is untouched on false.
bool WebPageManagerListCtrl::CompareBlank(const WebPageManagerListCtrlData* a, const WebPageManagerListCtrlData* b,
                                          int& result)
{
    const bool blankA = !a || a->IsBlank();
    const bool blankB = !b || b->IsBlank();
    if (!blankA && !blankB)
        return false;
    result = blankA == blankB ? 0 : (blankA ? 1 : -1);
    return true;
}

void WebPageManagerListCtrl::SortRows(
    int column, bool ascending,
    const std::function<int(const WebPageManagerListCtrlData*, const WebPageManagerListCtrlData*)>& compareColumn)
{
    SelectCell(-1, -1);
    SortItems([&](void* x, void* y) {
        auto* a = static_cast<const WebPageManagerListCtrlData*>(x);
        auto* b = static_cast<const WebPageManagerListCtrlData*>(y);
        int result = 0;
        // Tested before the swap below, which keeps blank rows last in both directions.
        if (CompareBlank(a, b, result))
            return result;
        // Descending order swaps the operands, so compareColumn need only know ascending order.
        // Keys 3 and 7 give -4 ascending and 4 descending.
        if (!ascending)
            std::swap(a, b);
        if (column == 0)
            return a->GetInfo()->key - b->GetInfo()->key;
        return compareColumn(a, b);
    });
}

void WebPageManagerListCtrl::DeleteRowPage(int row)
{
    if (!m_pDocument)
        return;
    if (m_bMasterList)
    {
        DeleteRowMasterPage(row);
        return;
    }
    // A blank or out-of-range row has no spread, and the method then ends before asking anything.
    Spread* spread = GetRowSpread(row);
    WebSiteDocPage* node = spread ? m_pDocument->FindSitePage(spread) : nullptr;
    if (!node)
        return;
    DeletePageDlg dialog(node, m_pDocument, this);
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    auto* page = dynamic_cast<WebPageManagerListCtrlPage*>(GetOwner());
    // The page's own edits go first, as their own step.
    if (page)
        page->OnPageHide();
    if (page && page->GetManager())
        page->GetManager()->SetPageDeleted(true);
    {
        // The braces end the transaction before OnPageShow refills the list from the changed
        // document.
        CmdTransaction transaction(m_pDocument, CString());
        transaction.DoDocumentCmd(new DeleteWebPageCmd(*m_pDocument, node, dialog.GetRedirectTarget(),
                                                       dialog.GetRemoveAnchorLinks()));
    }
    if (page)
        page->OnPageShow();
}

void WebPageManagerListCtrl::DeleteRowMasterPage(int row)
{
    Spread* master = GetRowSpread(row);
    if (!master)
        return;
    std::vector<CString> names;
    m_pDocument->GetPageNames(names, true);
    // The same index picks the name shown in the question and the master handed to the command.
    const int index = m_pDocument->GetMasterIndex(master);
    WebMasterDeleteDlg dialog(0, index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)]
                                                                                      : CString(),
                              this);
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    auto* page = dynamic_cast<WebPageManagerListCtrlPage*>(GetOwner());
    if (page)
        page->OnPageHide();
    {
        CmdTransaction transaction(m_pDocument, CString());
        transaction.DoDocumentCmd(new DeleteMasterPageCmd(m_pDocument, index, 1, true));
    }
    if (page)
        page->OnPageShow();
}

// Defined here because the header only declares Spread, while its ForEachChangedPage template
// needs the properties.
WebPageProperties* WebPageManagerListCtrl::PropertiesOf(Spread& spread)
{
    return spread.GetPageProperties();
}

// Needs a document and a spread that belongs to it. The command is only created; the caller fills
// it in and passes it to a transaction.
Kernel::CPtr<WebPagePropertiesCmd> WebPageManagerListCtrl::MakePageCommand(Spread& spread) const
{
    return Kernel::CPtr<WebPagePropertiesCmd>(
        new WebPagePropertiesCmd(*m_pDocument, m_pDocument->GetSpreadIndex(&spread, false)));
}
