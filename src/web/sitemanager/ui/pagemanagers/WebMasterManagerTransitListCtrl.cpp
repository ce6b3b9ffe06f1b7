/*
 * Shows the entry and exit transitions of each master page and writes changed rows back as
 * WebPageTransitionCmd. Rows are filled from the master's page properties, edited under the rules
 * of the base class, and applied by looking the master up again by its key. Cells hold combo
 * indexes throughout; only ApplyChanges turns them back into type numbers.
 */
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerTransitListCtrl.h"

#include "commands/CmdTransaction.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/export/commands/WebPageTransitionCmd.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"

WebMasterManagerTransitListCtrl::WebMasterManagerTransitListCtrl(QWidget* parent)
    : WebBaseManagerTransitListCtrl(parent)
{
}

std::array<int, WebMasterManagerTransitListCtrl::ColumnCount>& WebMasterManagerTransitListCtrl::ColumnWidths()
{
    // Initial widths in Column order, 588 in total; the array is shared by all lists of this class
    // for the whole run.
    static std::array<int, ColumnCount> widths = {110, 130, 120, 118, 110};
    return widths;
}

void WebMasterManagerTransitListCtrl::CreateColumns()
{
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Page", u"Web site page"},
        {ColumnKind::ComboBox, 0, u"Entry Transition Type", u"Sets entry transition type"},
        {ColumnKind::Edit, 0, u"Entry Duration (ms)", u"Sets entry duration in milliseconds\t"},
        {ColumnKind::ComboBox, 1, u"Exit Transition Type", u"Sets exit transition type"},
        {ColumnKind::Edit, 1, u"Exit Duration (ms)", u"Sets exit duration in milliseconds"},
    };
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
    // Needs the columns to be there, and has to come before any row is added, because rows take
    // their type texts from these combos.
    CreateTypeCombos();
}

void WebMasterManagerTransitListCtrl::AddMasterPageRow(int row, const CString& name, int image,
                                                       Spread* masterSpread)
{
    AddRecord(row, name, image, 0, SpreadKey(masterSpread));
    const WebPageProperties* page = masterSpread ? masterSpread->GetPageProperties() : nullptr;
    // Without page properties the row still appears, with its cells as AddRecord left them.
    if (!page)
        return;
    ShowTransition(row, 0, page->GetPageEntryEffect(), page->GetPageEntryDuration(), true);
    ShowTransition(row, 1, page->GetPageExitEffect(), page->GetPageExitDuration(), true);
}

// The column is ignored: both duration controls are checked again whichever cell changed.
void WebMasterManagerTransitListCtrl::UpdateFooter(int)
{
    for (int column : {EntryDurationColumn, ExitDurationColumn})
        EnableFooterByRows(column);
}

// The comparison returns a negative, zero or positive difference. Types compare by combo index,
// which gives name order with "None" first, since the combo is sorted that way. Durations compare
// as numbers from the records, so 900 comes before 1000, which a comparison of the cell texts
// would reverse.
void WebMasterManagerTransitListCtrl::SortByColumn(int column, bool ascending)
{
    SortRows(column, ascending,
             [column](const WebPageManagerListCtrlData* x, const WebPageManagerListCtrlData* y) {
                 const auto& a = static_cast<const TransitionData&>(*x);
                 const auto& b = static_cast<const TransitionData&>(*y);
                 switch (column) {
                 case EntryTypeColumn:
                 case ExitTypeColumn:
                     return a.GetInfo()->cells[size_t(column)].comboSelection -
                            b.GetInfo()->cells[size_t(column)].comboSelection;
                 case EntryDurationColumn:
                     return a.entryDuration - b.entryDuration;
                 case ExitDurationColumn:
                     return a.exitDuration - b.exitDuration;
                 default:
                     return 0;
                 }
             });
}

void WebMasterManagerTransitListCtrl::BeginApply(CmdTransaction& transaction)
{
    transaction.SetDescription(CString(u"Set Site Manager - Master Page Transition"), true);
}

void WebMasterManagerTransitListCtrl::ApplyChanges(CmdTransaction& transaction)
{
    CommitEditors();
    for (const auto& record : GetRecords()) {
        std::vector<CellState>& cells = record->GetInfo()->cells;
        // Covers columns 1 to 4, both types and both durations.
        if (!AnyModified(cells, EntryTypeColumn, ExitDurationColumn))
            continue;
        // The command carries both sides, so changing only the exit type also sends the entry type
        // and duration the row holds. TypeOfIndex is needed because the combo index is a place in
        // the sorted names, not a type number.
        if (Spread* master = FindSpreadByKey(record->GetInfo()->key))
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new WebPageTransitionCmd(
                master, true, TypeOfIndex(0, cells[EntryTypeColumn].comboSelection), record->entryDuration,
                true, TypeOfIndex(1, cells[ExitTypeColumn].comboSelection), record->exitDuration)));
        // Cleared even when the master was not found, so the next apply passes over this row
        // unless it is edited again.
        for (CellState& cell : cells)
            cell.modified = 0;
    }
}
