/*
 * Turns a dragged rectangle, a click or the Insert Table command into a new table. OnDragEnd and
 * InsertTableAtCentre work out the spread and the rectangle, CreateTableInRect runs the dialog and
 * applies the chosen format, and CreateTable builds and inserts the object. CreateTable leaves the
 * new table selected, and the format command relies on that. Afterwards the current tool is
 * activated again and the table is made ready for editing.
 */
#include "tools/table/TableTool.h"
#include "tools/table/NewTableReadying.h"

#include <memory>

#include <QCursor>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/tables/ChangeTableFormatCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "commands/tables/ICreateTableDlg.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/tables/TableObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/table/TableFormat.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"

IMPLEMENT_DYNCREATE(TableTool, PlacementTool)

namespace {

constexpr UINT kCreativeTable = 1986;
constexpr UINT kHtmlTable = 1987;
constexpr UINT kStatusIdle = 2989;
constexpr UINT kStatusDrag = 2987;
constexpr UINT kPanCursor = 15217;
constexpr UINT kTableCursor = 17028;
constexpr LONG kHintMoved = 18;
constexpr int kPanState = 7;

} // namespace

void TableTool::CreateTableInRect(Spread* spread, const CRect& rect)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!document || !spread)
        return;
    std::unique_ptr<ICreateTableDlg> dialog(CreateDialogByName<ICreateTableDlg>("CreateTableRequest"));
    if (!dialog)
        return;
    dialog->SetDocument(document, IsHtmlTable());
    // The proposal follows the rectangle's size: the default 270000 by 110000 gives 3 columns and
    // 5 rows.
    dialog->SetColumns(ProposedColumns(rect));
    dialog->SetRows(ProposedRows(rect));
    if (!dialog->Run())
        return;
    // Opened only after the dialog is confirmed, so Cancel leaves the document untouched.
    // CreateTable's own transaction runs inside this one, which makes table and format a single
    // undo step.
    CmdTransaction transaction(document, CString());
    TableObject* table = CreateTable(spread, rect, std::max(1, dialog->GetRows()), std::max(1, dialog->GetColumns()));
    if (!table)
        return;
    // CreateTable is virtual, so the flag is set here for overrides too.
    table->SetHtmlTable(IsHtmlTable());
    if (const Table::TableFormat* format = dialog->GetFormat()) {
        // The new table takes the chosen format's look whoever made the
        // format: the program's own ones are protected from editing, not
        // from being applied.
        Kernel::CPtr<SelectionCmd> command(new ChangeTableFormatCmd(format, true));
        // The command acts on the view's selection, which holds the new table because CreateTable
        // has just selected it. Formatting before that would hit whatever was selected earlier.
        transaction.DoSelectionCmd(command, view->GetSelection());
    }
    Selection moved(document, table);
    document->UpdateAllViews(nullptr, kHintMoved, &moved);
    // The format may have changed the look since CreateTable composed the table, so it is composed
    // again.
    table->Recompose();
}

// Builds a table without asking anything and returns null when there is no document or layer. Both
// are checked before the object is allocated, so the early return leaves nothing behind.
TableObject* TableTool::CreateTable(Spread* spread, const CRect& rect, int rows, int columns)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    Layer* layer = view && spread ? view->GetPrimaryLayer(spread) : nullptr;
    if (!document || !layer)
        return nullptr;
    auto* table = new TableObject;
    table->SetHtmlTable(IsHtmlTable());
    table->FitToRect(rect, true);
    table->ApplyDefaultAttributes(document->GetAttributesMgr(), rect);
    CmdTransaction transaction(document, CString());
    // The table joins the layer before InitTable gives it rows and columns. The text defaults come
    // after InitTable because they need the cells to exist.
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(table, layer, false)));
    table->InitTable(document, std::max(1, rows), std::max(1, columns), false);
    table->ApplyDefaultTextAtts(document->GetAttributesMgr());
    table->Recompose();
    view->SelectObject(table, true);
    return table;
}

void TableTool::InsertTableAtCentre()
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    // The spread under the last drag start is preferred; the engine's current spread is the
    // fallback.
    Spread* spread = engine ? engine->GetSpreadAtPoint(GetDragStart()) : nullptr;
    if (!spread && engine)
        spread = engine->GetCurrentSpread();
    if (!spread)
        return;
    CRect paper = engine->GetPaperRect();
    // The paper rectangle is brought into the spread's coordinates. The transform can swap its
    // edges, so it is normalised before the centre is taken.
    engine->GetInverseSpreadTransform(spread).ApplyTo(paper);
    paper.NormalizeRect();
    const CPoint centre = paper.CenterPoint();
    // Right and bottom are computed from left and top, which keeps the exact default size. A
    // centre at x = 300000 gives 165000 to 435000.
    const CRect rect(centre.x - kDefaultWidth / 2, centre.y - kDefaultHeight / 2, centre.x - kDefaultWidth / 2 + kDefaultWidth,
                     centre.y - kDefaultHeight / 2 + kDefaultHeight);
    CreateTableInRect(spread, rect);
    // CreateTableInRect reports no result, so these two calls run after Cancel as well.
    view->ActivateCurrentTool(true, true);
    ReadyNewTableForEditing(*view, false);
}

void TableTool::OnDragEnd(UINT flags)
{
    // Only a rectangle drag creates a table; any other state, such as panning, is finished by
    // PlacementTool.
    if (GetDragState() != kRectDrag) {
        PlacementTool::OnDragEnd(flags);
        return;
    }
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    // The spread is the one where the drag began, even if it ended over another.
    Spread* spread = engine ? engine->GetSpreadAtPoint(GetDragStart()) : nullptr;
    if (spread) {
        CRect rect = GetDragRectOnSpread(true);
        // A click leaves an empty rectangle, so the default size is laid out from its top left
        // corner.
        if (IsDragRectEmpty())
            rect = CRect(rect.left, rect.top, rect.left + kDefaultWidth, rect.top + kDefaultHeight);
        CreateTableInRect(spread, rect);
        view->ActivateCurrentTool(true, true);
        ReadyNewTableForEditing(*view, false);
    }
}

bool TableTool::GetCursor(QCursor& cursor)
{
    cursor = CXTPCursorManager::LoadCursorW(GetDragState() == kPanState ? kPanCursor : kTableCursor);
    return true;
}

bool TableTool::GetStatusText(CString& text)
{
    const CString name = LoadResString(IsHtmlTable() ? kHtmlTable : kCreativeTable);
    if (!IsDragging() || GetDragState() != kRectDrag) {
        text.Format(LoadResString(kStatusIdle), name);
        return true;
    }
    const CString size = GetDragRectText();
    // The arguments must match the placeholders of the resource string in order and number: name
    // first, then size. The idle text takes the name alone.
    text.Format(LoadResString(kStatusDrag), name, size);
    return true;
}
