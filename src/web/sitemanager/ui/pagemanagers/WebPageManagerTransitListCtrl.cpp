/*
 * Fills a page list with the entry and exit transition that a page uses in place of its master
 * page's, and writes edited rows back as undoable document commands. Rows arrive through
 * AddPageRow, which copies the page properties into cells keyed by the page's spread. Ticking an
 * override then opens or closes the type and duration cells beside it. On apply, BeginApply names
 * the transaction and ApplyChanges sends one command per edited row whose spread is found. Until
 * then the edits live in the cells and records alone.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerTransitListCtrl.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/export/commands/WebPageTransitionCmd.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"

WebPageManagerTransitListCtrl::WebPageManagerTransitListCtrl(QWidget* parent)
    : WebBaseManagerTransitListCtrl(parent)
{
}

// One array serves every instance and outlives them, and it is returned by reference so that the
// owning page can write the user's widths back for the next list.
std::array<int, WebPageManagerTransitListCtrl::ColumnCount>& WebPageManagerTransitListCtrl::ColumnWidths()
{
    static std::array<int, ColumnCount> widths = {110, 135, 130, 120, 135, 118, 110};
    return widths;
}

void WebPageManagerTransitListCtrl::CreateColumns()
{
    // The second value counts separately for each kind of control: the check boxes run 0, 1, 2,
    // while the combos and the edits each run 0, 1, entry before exit.
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Page", u"Web site page"},
        {ColumnKind::CheckBox, 1, u"Entry Override", u"Overrides master page setting for entry transition"},
        {ColumnKind::ComboBox, 0, u"Entry Transition Type", u"Sets entry transition type"},
        {ColumnKind::Edit, 0, u"Entry Duration (ms)", u"Sets entry duration in milliseconds\t"},
        {ColumnKind::CheckBox, 2, u"Exit Override", u"Overrides master page setting for exit transition"},
        {ColumnKind::ComboBox, 1, u"Exit Transition Type", u"Sets exit transition type"},
        {ColumnKind::Edit, 1, u"Exit Duration (ms)", u"Sets exit duration in milliseconds"},
    };
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
    CreateTypeCombos();
}

void WebPageManagerTransitListCtrl::AddPageRow(int row, const CString& name, int image, int level,
                                               WebSiteDocPage* node)
{
    // The row is added even when the document, the spread or the page properties are missing;
    // without properties the cells simply keep what AddRecord gave them.
    Spread* spread = GetDocument() ? GetDocument()->FindSpreadForSitePage(node) : nullptr;
    AddRecord(row, name, image, level, SpreadKey(spread));
    const WebPageProperties* page = node ? node->GetPageProperties() : nullptr;
    CellState* cells = GetRowCells(row);
    if (!page || !cells)
        return;
    const CString text(u"Override Master Page");
    cells[EntryOverrideColumn].value = page->GetPageEntryTransition() ? 1 : 0;
    cells[ExitOverrideColumn].value = page->GetPageExitTransition() ? 1 : 0;
    SetItemText(row, EntryOverrideColumn, text);
    SetItemText(row, ExitOverrideColumn, text);
    // Slot 0 is the entry transition and slot 1 the exit transition, the same numbering
    // GetTypeColumn and TypeOfIndex use.
    ShowTransition(row, 0, page->GetPageEntryEffect(), page->GetPageEntryDuration(),
                   page->GetPageEntryTransition());
    ShowTransition(row, 1, page->GetPageExitEffect(), page->GetPageExitDuration(),
                   page->GetPageExitTransition());
}

void WebPageManagerTransitListCtrl::OnCheckChanged(int row, int column, CellState* cells, int value,
                                                   bool fromFooter, bool)
{
    if (!cells || (column != EntryOverrideColumn && column != ExitOverrideColumn))
        return;
    // The type cell sits right after its override and the duration after that: override column 1
    // drives 2 and 3, override column 4 drives 5 and 6.
    const int type = column + 1;
    cells[type].enabled = value ? 1 : 0;
    // A duration needs both a ticked override and a type other than the first entry; selection 0,
    // or -1 for none, leaves it disabled.
    cells[type + 1].enabled = value && cells[type].comboSelection > 0 ? 1 : 0;
    if (!fromFooter)
        UpdateFooter(column);
    RedrawRow(row);
}

void WebPageManagerTransitListCtrl::UpdateFooter(int)
{
    // The column passed in is ignored, because one override tick can change the state of both a
    // type and a duration column.
    for (int column : {EntryTypeColumn, EntryDurationColumn, ExitTypeColumn, ExitDurationColumn})
        EnableFooterByRows(column);
}

void WebPageManagerTransitListCtrl::SortByColumn(int column, bool ascending)
{
    // Unticked rows compare below ticked ones, types compare by their index in the combo rather
    // than by name, and durations compare as numbers, so 90 comes before 100. The page column
    // compares as equal here.
    SortRows(column, ascending,
             [column](const WebPageManagerListCtrlData* x, const WebPageManagerListCtrlData* y) {
                 const auto& a = static_cast<const TransitionData&>(*x);
                 const auto& b = static_cast<const TransitionData&>(*y);
                 const auto& ca = a.GetInfo()->cells;
                 const auto& cb = b.GetInfo()->cells;
                 switch (column) {
                 case EntryOverrideColumn:
                 case ExitOverrideColumn:
                     return ca[size_t(column)].value - cb[size_t(column)].value;
                 case EntryTypeColumn:
                 case ExitTypeColumn:
                     return ca[size_t(column)].comboSelection - cb[size_t(column)].comboSelection;
                 case EntryDurationColumn:
                     return a.entryDuration - b.entryDuration;
                 case ExitDurationColumn:
                     return a.exitDuration - b.exitDuration;
                 default:
                     return 0;
                 }
             });
}

void WebPageManagerTransitListCtrl::BeginApply(CmdTransaction& transaction)
{
    transaction.SetDescription(CString(u"Set Site Manager - Page Transition"), true);
}

void WebPageManagerTransitListCtrl::ApplyChanges(CmdTransaction& transaction)
{
    // Editors still open are committed first, so that the loop reads their values from the cells
    // and records.
    CommitEditors();
    for (const auto& record : GetRecords()) {
        std::vector<CellState>& cells = record->GetInfo()->cells;
        // The range starts after the page column, so ticking a page alone produces no command.
        if (!AnyModified(cells, EntryOverrideColumn, ExitDurationColumn))
            continue;
        // The spread is looked up again by its key. The command carries both transitions in full,
        // even when just one of them was edited.
        if (Spread* spread = FindSpreadByKey(record->GetInfo()->key))
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new WebPageTransitionCmd(
                spread, cells[EntryOverrideColumn].value != 0,
                TypeOfIndex(0, cells[EntryTypeColumn].comboSelection), record->entryDuration,
                cells[ExitOverrideColumn].value != 0, TypeOfIndex(1, cells[ExitTypeColumn].comboSelection),
                record->exitDuration)));
        // With the marks cleared, a second apply without further edits sends nothing for this row.
        for (CellState& cell : cells)
            cell.modified = 0;
    }
}
