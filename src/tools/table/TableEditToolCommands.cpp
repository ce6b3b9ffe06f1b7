/*
 * Runs the table commands on the selected cells and fills the tool's message map with their
 * handlers. BuildMessageMap ties command ids to lambdas, which look the table up again when they
 * run, since the selection may have changed since the map was built. Commands that need input
 * create a dialog by name, stop if it is missing or cancelled, and then hand a command object to
 * RunTableCmd or to a transaction of their own. The selection is the shared state: SelectRows,
 * SelectColumns, SelectAll and ShowLineMenu set it, and the other commands read it when they run.
 * Ranges are half-open, so their second column and row lie one past the last cell.
 */
#include <QMenu>

#include <algorithm>
#include <memory>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/DialogByName.h"
#include "commands/tables/ChangeTableFormatCmd.h"
#include "commands/tables/ITableAutoFormatDlg.h"
#include "commands/tables/ITableCellPropertiesDlg.h"
#include "commands/tables/ITableDimensionDlg.h"
#include "commands/tables/ITableInsertDlg.h"
#include "commands/tables/TableInsertColsCmd.h"
#include "commands/tables/TableInsertRowsCmd.h"
#include "commands/tables/TableAutofitCellsCmd.h"
#include "commands/tables/TableCellVAlignCmd.h"
#include "commands/tables/TableDeleteColsCmd.h"
#include "commands/tables/TableDeleteRowsCmd.h"
#include "commands/tables/TableDistributeCellsCmd.h"
#include "commands/tables/TableCellOrientationCmd.h"
#include "commands/tables/TableFillCmd.h"
#include "commands/tables/TableFormatCmd.h"
#include "commands/tables/TableFormatMarginsCmd.h"
#include "commands/tables/TableMergeCellsCmd.h"
#include "commands/tables/TableResizeRangeCmd.h"
#include "commands/SelectionHints.h"
#include "commands/tables/TableSortCmd.h"
#include "app/DornelApp.h"
#include "document/DornelDoc.h"
#include "import/ObjectFiles.h"
#include "platform/common/VCFileDialog.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/table/CCell.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CSelection.h"
#include "tools/ContextMenuItems.h"
#include "tools/table/ColControl.h"
#include "tools/table/RowControl.h"
#include "tools/table/TableCmdHelper.h"
#include "tools/table/TableEditTool.h"
#include "web/export/visitors/HtmlTextFixVisitor.h"

namespace {

// An empty range: the table commands take the cell selection.
const Table::CRange kSelected(-1, -1, -1, -1);

constexpr UINT IDS_REMOVE_TABLE_HTML = 1736;
constexpr UINT IDS_SET_TABLE_HTML = 1737;
constexpr UINT IDS_TABLE_HTML_ONLY_OBJECTS = 6233;
constexpr UINT kSaveTablePreset = 31421;
// SaveTablePreset expects both extension strings to start with a dot: it cuts the first character
// off for the dialog's default extension and sets "*" before the whole string for the filter.
constexpr UINT kPresetExtension = 5647;
constexpr UINT kHtmlPresetExtension = 5648;
constexpr UINT kPresetFiles = 5649;

} // namespace

// Takes ownership of the command. Callers pass a fresh object without checking the view or
// selection first, so this is where a missing view, selection or table turns the call into
// nothing. The undo step opens and closes inside this method; a caller that needs several commands
// in one step must open its own transaction, as ShowCellProperties does.
void TableEditTool::RunTableCmd(SelectionCmd* command)
{
    // Held before the checks below, so that an early return still releases the command.
    Kernel::CPtr<SelectionCmd> held(command);
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || !GetTable())
        return;
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    transaction.DoSelectionCmd(held, selection);
}

void TableEditTool::MergeSelectedCells()
{
    DornelView* view = GetDornelView();
    CTableProxy* table = GetTable();
    if (!view || !table)
        return;
    // Read before the merge, because the selection is not relied on afterwards: the corner of this
    // range is what finds the merged cell again.
    const Table::CRange range = GetEditRange();
    // Rows held back while a cell was typed into grow first, so that the
    // merged cell is laid out at once for all the text it takes in.
    LiftRefreshSuspension();
    RunTableCmd(new TableMergeCellsCmd(view->GetDornelDoc(), true, kSelected));
    // The merged cell is one cell now: it takes typing at once, after the
    // text the other cells brought into it.
    Table::CCell* merged = table->GetCellNotBroken(range.GetX1(), range.GetY1());
    if (!merged || !merged->GetStory())
        return;
    // Selects the cell without its text, so that typing does not replace what the merge brought
    // together; the caret is placed separately below.
    SelectCell(merged, false, true);
    if (Story::CSelection* text = GetTextSelectionOfView()) {
        const Story::CLogPos end = merged->GetStory()->GetLast();
        // Equal ends make a caret and not a text range; GetLast puts it after the text that came
        // from the other cells.
        text->SetRange(end, end);
        RedrawHighlight();
    }
}

// Deletes through the view's selection, not through a table pointer. The check that exactly one
// table is selected is therefore what keeps the command from running on some other selection.
// DeleteRows and DeleteColumns come here when no cells would be left.
void TableEditTool::DeleteTable()
{
    Selection* selection = GetSelection();
    if (!selection || !GetTableObject())
        return;
    Kernel::CPtr<SelectionCmd> command(new DeleteCmd(true));
    command->Execute(selection, true);
}

void TableEditTool::DeleteRows()
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    // This range only decides whether the whole table goes; the rows themselves are not passed on,
    // and the command below gets -1, -1 instead. With four rows, a range from 0 to 4 covers the
    // table and deletes the object, while 1 to 4 leaves row 0 and runs the row command.
    const Table::CRange range = GetEditRange();
    if (range.GetY1() <= 0 && range.GetY2() >= table->GetRowCount()) {
        DeleteTable();
        return;
    }
    RunTableCmd(new TableDeleteRowsCmd(-1, -1));
    // Asked again after the command, since the test above saw only the selected range: a table
    // object without cells is not to stay in the document.
    if (table->IsEmpty())
        DeleteTable();
}

void TableEditTool::DeleteColumns()
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    // The same decision as in DeleteRows, taken on columns: in a table of three columns a range
    // from 0 to 3 deletes the object, 0 to 2 only the first two columns.
    const Table::CRange range = GetEditRange();
    if (range.GetX1() <= 0 && range.GetX2() >= table->GetColumnCount()) {
        DeleteTable();
        return;
    }
    RunTableCmd(new TableDeleteColsCmd(-1, -1));
    if (table->IsEmpty())
        DeleteTable();
}

void TableEditTool::SelectRows()
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    // Keeps the rows of the current range and widens it to the full width. In a table of six
    // columns, a selection of column 2 in row 1 becomes columns 0 to 6, rows 1 to 2, and the
    // current cell moves to column 0.
    const Table::CRange range = GetEditRange();
    SelectCells(0, range.GetY1(), Table::CRange(0, range.GetY1(), table->GetColumnCount(), range.GetY2()), true, true,
                true);
}

void TableEditTool::SelectColumns()
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    const Table::CRange range = GetEditRange();
    SelectCells(range.GetX1(), 0, Table::CRange(range.GetX1(), 0, range.GetX2(), table->GetRowCount()), true, true,
                true);
}

void TableEditTool::SelectAll()
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    // The current cell stays where it is, whereas SelectRows and SelectColumns move it to the
    // start of the lines they select.
    const CPoint current = GetCurrentPosition();
    SelectCells(current.x, current.y, table->GetCellRange(), true, true, true);
}

std::unique_ptr<TextCmdHelper> TableEditTool::CreateCmdHelper()
{
    return std::make_unique<TableCmdHelper>(GetCmdHelperOwner(), *this);
}

void TableEditTool::ShowCellProperties()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    TableObject* object = GetTableObject();
    if (!view || !selection || !object || !GetTable())
        return;
    // The name has to match the one tested by the update handler of command 35069, which keeps the
    // command disabled while no class of that name is registered.
    std::unique_ptr<ITableCellPropertiesDlg> dialog(
        CreateDialogByName<ITableCellPropertiesDlg>("TableCellPropertiesRequest"));
    // Taken once, before the dialog runs, and used for the dialog and for the commands after it,
    // so what the user saw is what gets changed.
    const Table::CRange block = GetEditRange();
    if (!dialog || !dialog->Run(*object, block))
        return;
    // These pointers come from the dialog, which therefore has to live until the commands are
    // built. Null means that the part is left as it is.
    const VorelGDI::CFill* fill = dialog->GetFill();
    const VorelGDI::CFill* transparency = dialog->GetTransparency();
    // Only the borders the page changed: the others keep each cell's own.
    const int borderParts = dialog->GetBorderParts();
    // An unchanged dialog closed with OK ends here, before a transaction is opened.
    if (!fill && !transparency && !borderParts && !dialog->GetMarginMask() && !dialog->IsRotationChanged())
        return;
    // Up to three commands follow, for format, margins and rotation. They share this transaction
    // so that one undo takes back the whole dialog.
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    if (fill || transparency || borderParts) {
        TableFormatCmd::Fills borderFills{};
        TableFormatCmd::LineStyles borderStyles{};
        // The arrays are filled for every border, changed or not; borderParts, passed along with
        // them, tells the command which entries count.
        for (int border = 0; border < TableFormatCmd::kBorders; ++border) {
            borderFills[size_t(border)] = dialog->GetBorderFill(border);
            borderStyles[size_t(border)] = dialog->GetBorderStyle(border);
        }
        Kernel::CPtr<TableFormatCmd> command(
            new TableFormatCmd(block, fill, transparency, borderFills, borderStyles, borderParts));
        // Fill and transparency are flagged separately, because the command also runs when only
        // borders changed and must then leave both alone.
        command->SetFillParts(fill != nullptr, transparency != nullptr);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command.get()), selection);
    }
    if (dialog->GetMarginMask())
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TableFormatMarginsCmd(
                                       block, dialog->GetMargins(), dialog->GetMarginMask())),
                                   selection);
    if (dialog->IsRotationChanged())
        transaction.DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new TableCellOrientationCmd(dialog->GetRotation(), block)), selection);
}

void TableEditTool::SetDimension(bool columns)
{
    DornelView* view = GetDornelView();
    CTableProxy* table = GetTable();
    if (!view || !table)
        return;
    std::unique_ptr<ITableDimensionDlg> dialog(CreateDialogByName<ITableDimensionDlg>("TableDimensionRequest"));
    if (!dialog)
        return;
    // The selected lines' common length; mixed lengths show none.
    const Table::CRange range = GetEditRange();
    // From here on rows and columns are handled alike: first and end bound the selected lines,
    // with end excluded.
    const int first = columns ? range.GetX1() : range.GetY1();
    const int end = columns ? range.GetX2() : range.GetY2();
    const auto length = [&](int line) { return columns ? table->GetColWidth(line) : table->GetRowHeight(line); };
    // Starts from the first line and falls to -1 at the first different one, which also ends the
    // loop. Widths 2000, 2000, 3000 give 2000, 2000, then -1; three times 2000 gives 2000. An
    // empty range gives -1 at once.
    int shown = first < end ? length(first) : -1;
    for (int line = first + 1; line < end && shown >= 0; ++line)
        if (length(line) != shown)
            shown = -1;
    // A negative length is treated like a cancelled dialog, so the resize command never receives
    // one.
    if (!dialog->Run(view->GetDornelDoc(), columns, shown) || dialog->GetLength() < 0)
        return;
    RunTableCmd(new TableResizeRangeCmd(columns, dialog->GetLength(), range));
}

void TableEditTool::AutoFormat()
{
    DornelView* view = GetDornelView();
    TableObject* object = GetTableObject();
    CTableProxy* table = GetTable();
    if (!view || !object || !table)
        return;
    std::unique_ptr<ITableAutoFormatDlg> dialog(CreateDialogByName<ITableAutoFormatDlg>("TableAutoFormatRequest"));
    // The dialog is told whether the table is a calendar and which format it has now.
    if (!dialog || !dialog->Run(view->GetDornelDoc(), object->IsCalendar(), table->GetTableFormat()))
        return;
    RunTableCmd(new ChangeTableFormatCmd(dialog->GetFormat(), dialog->IsApplyAll()));
}

void TableEditTool::SaveTablePreset()
{
    const DornelApp* app = DornelApp::Get();
    DornelView* view = GetDornelView();
    TableObject* object = GetTableObject();
    // Outside wizard mode this returns silently. The menu command stays enabled there, so this
    // check is the only thing that stops it.
    if (!app || !app->IsWizardMode() || !view || !object)
        return;
    const CString extension = LoadResString(object->IsHtmlTable() ? kHtmlPresetExtension : kPresetExtension);
    // With ".taf" the default extension becomes "taf" and the filter "*.taf".
    const CString bare = extension.Mid(1);
    VCFileDialog save(false, bare, CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    save.AddFilter(LoadResString(kPresetFiles), CString(u"*") + extension);
    if (save.DoModal() != IDOK)
        return;
    // Writes a file and leaves the document alone, hence no transaction and no undo step.
    ObjectFiles::SaveObjectFile(save.GetPathName(), view->GetDornelDoc(), *object);
}

void TableEditTool::ToggleHtmlCompatibility()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    TableObject* object = GetTableObject();
    if (!view || !selection || !object || !GetTable())
        return;
    DornelDoc* document = view->GetDornelDoc();
    // Views are told before and after the change. Once this hint is sent, each way out of the
    // method has to send AfterChange too, including the cancelled one.
    document->UpdateAllViews(nullptr, SelectionHint::BeforeChange, selection);
    // Remembered now, because the format command below sets the opposite value.
    const bool wasHtml = object->IsHtmlTable();
    {
        // The inner block ends the transaction before the views get their final AfterChange and
        // the controls are redrawn.
        CmdTransaction transaction(document, CString());
        HtmlTextFixVisitor fixes(document, &transaction);
        if (wasHtml) {
            transaction.SetDescription(LoadResString(IDS_REMOVE_TABLE_HTML), true);
            // The scan with true only answers whether the cells hold something that needs
            // removing. The removal is a second pass with false, made by a new visitor after the
            // user agrees; if nothing is found, no question is asked.
            if (fixes.ScanTable(object, true)) {
                if (MessageBoxService::Show(IDS_TABLE_HTML_ONLY_OBJECTS, MB_OKCANCEL | MB_ICONWARNING,
                                            view->GetWidget()) != IDOK) {
                    // The transaction already has a description, so it is abandoned and not left
                    // to close as an empty step.
                    transaction.Abandon();
                    document->UpdateAllViews(nullptr, SelectionHint::AfterChange, selection);
                    return;
                }
                HtmlTextFixVisitor removal(document, &transaction);
                removal.ScanTable(object, false);
            }
        } else {
            transaction.SetDescription(LoadResString(IDS_SET_TABLE_HTML), true);
            fixes.MakeTableHtmlCompatible(object, false);
        }
        // Runs in both directions, after the text has been adapted and in the same transaction, so
        // that undo restores the content and the table's HTML setting together.
        Kernel::CPtr<TableFormatCmd> command = TableFormatCmd::MakeHtmlTable(!wasHtml);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command.get()), selection);
    }
    document->UpdateAllViews(nullptr, SelectionHint::AfterChange, selection);
    RedrawControlsIfNeeded();
}

// Selects the line first, because the commands of the menu act on the selection and not on an
// index. The bar controls must exist by then, as the menu's place comes from the line's knob.
void TableEditTool::ShowLineMenu(bool columns, int index)
{
    CTableProxy* table = GetTable();
    DornelView* view = GetDornelView();
    if (!table || !view || index < 0)
        return;
    // One line is index to index + 1: column 2 of a table with five rows is the range (2, 0, 3,
    // 5).
    if (columns)
        SelectCells(index, 0, Table::CRange(index, 0, index + 1, table->GetRowCount()), true, true, true);
    else
        SelectCells(0, index, Table::CRange(0, index, table->GetColumnCount(), index + 1), true, true, true);
    // The menu opens at the knob's lower left corner. That point goes from table coordinates
    // through the object's transform to paper, then to client and at last to screen coordinates;
    // leaving out the transform would misplace the menu for a moved or rotated table.
    const CRect knob = columns ? m_pColumns->GetKnobRect(index) : m_pRows->GetKnobRect(index);
    CPoint corner(knob.left, knob.bottom);
    if (TileEngine* engine = GetTileEngine())
        engine->GetObjectTransform(GetTableObject(), true).ApplyTo(corner);
    // The conversion takes a rectangle, so the point is passed as an empty one with both corners
    // equal.
    const CRect client = view->PaperToClientRect(CRect(corner, corner));
    QMenu* menu = view->GetDefaultContextMenu(CString(columns ? u"TableColumn" : u"TableRow"));
    if (menu)
        view->ShowContextMenu(menu, view->mapToGlobal(QPoint(client.left, client.top)));
}

QMenu* TableEditTool::GetContextMenu(CPoint& client)
{
    DornelView* view = GetDornelView();
    TableObject* object = GetTableObject();
    if (!view || !object)
        return TextEditTool::GetContextMenu(client);
    QMenu* menu = view->GetDefaultContextMenu(CString(u"DornelTable"));
    // The menu resource serves calendars and ordinary tables alike, and the item that does not fit
    // the kind at hand is taken out: 35087 for a calendar, 34081 otherwise.
    if (menu)
        ContextMenuItems::Remove(*menu, object->IsCalendar() ? 35087 : 34081);
    return menu;
}

void TableEditTool::BuildMessageMap()
{
    CMessageMap& map = GetMessageMap();
    const auto always = [](CCmdUI* ui) { ui->Enable(TRUE); };
    // Insert Rows and Insert Columns: how many and where, then one step.
    for (const bool columns : {false, true}) {
        const UINT id = columns ? 35092 : 35094;
        // The flag is captured by value, since the handler runs long after the loop variable is
        // gone.
        map.OnCommand(id, [this, columns] {
            if (!GetTable())
                return;
            std::unique_ptr<ITableInsertDlg> dialog(CreateDialogByName<ITableInsertDlg>("TableInsertRequest"));
            if (!dialog)
                return;
            dialog->SetColumns(columns);
            if (!dialog->Run())
                return;
            // Keeps the count between 1 and 255 whatever the dialog returns: 0 becomes 1, 300
            // becomes 255.
            const int count = std::clamp(dialog->GetCount(), 1, 255);
            if (columns)
                RunTableCmd(new TableInsertColsCmd(count, -1, dialog->IsBefore()));
            else
                RunTableCmd(new TableInsertRowsCmd(count, -1, dialog->IsBefore()));
        });
        map.OnUpdate(id, always);
    }
    map.OnCommand(35073, [this] { DeleteRows(); });
    map.OnUpdate(35073, always);
    map.OnCommand(35072, [this] { DeleteColumns(); });
    map.OnUpdate(35072, always);
    map.OnCommand(35074, [this] { DeleteTable(); });
    map.OnUpdate(35074, always);
    map.OnCommand(35095, [this] { MergeSelectedCells(); });
    map.OnUpdate(35095, [this](CCmdUI* ui) { ui->Enable(IsMultiCellSelection()); });
    // The same command class as for merging, with false to split. It is enabled only if the edit
    // range contains a merged cell.
    map.OnCommand(35103, [this] { RunTableCmd(new TableMergeCellsCmd(nullptr, false, kSelected)); });
    map.OnUpdate(35103, [this](CCmdUI* ui) {
        CTableProxy* table = GetTable();
        ui->Enable(table && table->ContainsBrokenCell(GetEditRange()));
    });
    // True stands for columns here, so the false variant needs more than one selected row and the
    // true one more than one column. The tests use the plain cell selection: GetEditRange grows a
    // single cell to its merged area and could count several lines for it.
    map.OnCommand(35076, [this] { RunTableCmd(new TableDistributeCellsCmd(false, kSelected)); });
    map.OnUpdate(35076, [this](CCmdUI* ui) { ui->Enable(GetCellSelection().GetHeight() > 1); });
    map.OnCommand(35075, [this] { RunTableCmd(new TableDistributeCellsCmd(true, kSelected)); });
    map.OnUpdate(35075, [this](CCmdUI* ui) { ui->Enable(GetCellSelection().GetWidth() > 1); });
    // The flag runs the other way round from the distribute commands: true goes with the test for
    // several rows, false with the one for several columns.
    map.OnCommand(35089, [this] { RunTableCmd(new TableFillCmd(true, Table::CRange())); });
    map.OnUpdate(35089, [this](CCmdUI* ui) { ui->Enable(GetCellSelection().GetHeight() > 1); });
    map.OnCommand(35090, [this] { RunTableCmd(new TableFillCmd(false, Table::CRange())); });
    map.OnUpdate(35090, [this](CCmdUI* ui) { ui->Enable(GetCellSelection().GetWidth() > 1); });
    map.OnCommand(35065, [this] { RunTableCmd(new TableAutofitCellsCmd(true, kSelected)); });
    map.OnUpdate(35065, always);
    map.OnCommand(35066, [this] { RunTableCmd(new TableAutofitCellsCmd(false, kSelected)); });
    map.OnUpdate(35066, always);
    map.OnCommand(35101, [this] { SelectRows(); });
    map.OnUpdate(35101, always);
    map.OnCommand(35099, [this] { SelectColumns(); });
    map.OnUpdate(35099, always);
    map.OnCommand(35102, [this] { SelectAll(); });
    map.OnUpdate(35102, always);
    map.OnCommand(35098, [] {});
    map.OnUpdate(35098, always);
    // Opens its own transaction instead of calling RunTableCmd, because the full update has to be
    // requested on the transaction after the sort and before it closes.
    map.OnCommand(35104, [this] {
        DornelView* view = GetDornelView();
        Selection* selection = GetSelection();
        if (!view || !selection || !GetTable())
            return;
        CmdTransaction transaction(view->GetDornelDoc(), CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TableSortCmd), selection);
        transaction.FullUpdate(true);
    });
    // The sort sheet is made by name; until the windows layer has it the
    // command stays disabled.
    map.OnUpdate(35104, [this](CCmdUI* ui) {
        ui->Enable(GetTableObject() != nullptr && CRuntimeClass::FromName("TableSortSheet") != nullptr);
    });
    map.OnCommand(35069, [this] { ShowCellProperties(); });
    map.OnUpdate(35069, [this](CCmdUI* ui) {
        ui->Enable(GetTableObject() != nullptr && CRuntimeClass::FromName("TableCellPropertiesRequest") != nullptr);
    });
    // Column widths and row heights share SetDimension. Only the command handler needs the flag;
    // the update test is the same for both.
    for (const bool columns : {true, false}) {
        const UINT id = columns ? 35070 : 35097;
        map.OnCommand(id, [this, columns] { SetDimension(columns); });
        map.OnUpdate(id, [this](CCmdUI* ui) {
            ui->Enable(GetTable() != nullptr && CRuntimeClass::FromName("TableDimensionRequest") != nullptr);
        });
    }
    // Enabled whenever the tool is: outside the wizard mode it does nothing.
    map.OnCommand(kSaveTablePreset, [this] { SaveTablePreset(); });
    map.OnUpdate(kSaveTablePreset, always);
    map.OnCommand(35096, [this] { ToggleHtmlCompatibility(); });
    map.OnUpdate(35096, [this](CCmdUI* ui) {
        TableObject* object = GetTableObject();
        ui->Enable(object != nullptr);
        ui->SetCheck(object && object->IsHtmlTable() ? 1 : 0);
    });
    map.OnCommand(35067, [this] { AutoFormat(); });
    map.OnUpdate(35067, [this](CCmdUI* ui) {
        ui->Enable(GetTableObject() != nullptr && CRuntimeClass::FromName("TableAutoFormatRequest") != nullptr);
    });
    // Vertical alignment: top, centre, bottom, justified.
    static constexpr std::pair<UINT, int> kAlignments[] = {{34537, 0}, {34535, 1}, {34534, 2}, {34536, 3}};
    for (const auto& [id, alignment] : kAlignments) {
        // A plain copy for the lambdas: before C++20 a structured binding cannot be captured.
        const int align = alignment;
        map.OnCommand(id, [this, align] {
            Selection* selection = GetSelection();
            if (!selection || !GetTable())
                return;
            Kernel::CPtr<SelectionCmd> command(new TableCellVAlignCmd(align, kSelected));
            command->Execute(selection, true);
        });
        map.OnUpdate(id, [this, align](CCmdUI* ui) {
            TableObject* object = GetTableObject();
            CTableProxy* table = GetTable();
            if (!object || !table) {
                ui->Enable(FALSE);
                return;
            }
            // Justified, value 3, is not offered in an HTML table.
            ui->Enable(align != 3 || !object->IsHtmlTable());
            // Grown so that merged cells reaching over the edge of the selection are taken in
            // whole.
            const Table::CRange range = table->GrowToBroken(GetEditRange());
            // The item is checked only if every cell found in the range has this alignment. An
            // empty range starts as false, positions without a cell are passed over, and the first
            // mismatch ends both loops. One cell at the top and one centred leave all four items
            // unchecked.
            bool all = !range.IsEmpty();
            for (int y = range.GetY1(); y < range.GetY2() && all; ++y)
                for (int x = range.GetX1(); x < range.GetX2() && all; ++x)
                    if (const Table::CCell* cell = table->GetCell(x, y))
                        all = cell->GetVAlignType() == align;
            ui->SetCheck(all ? 1 : 0);
        });
    }
}
