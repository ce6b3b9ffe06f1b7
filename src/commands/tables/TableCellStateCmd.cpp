#include "commands/tables/TableCellStateCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "platform/table/CCell.h"

IMPLEMENT_DYNAMIC(TableCellStateCmd, TableSelectionCmd)

TableCellStateCmd::TableCellStateCmd(const Table::CRange& range) : m_range(range)
{
}

TableCellStateCmd::~TableCellStateCmd() = default;

Table::CRange TableCellStateCmd::GetRange() const
{
    return m_range.GetX1() >= 0 ? m_range : GetCellRange();
}

void TableCellStateCmd::SaveStates()
{
    m_states.Clear();
    if (CTableProxy* table = GetTable())
        m_states.Save(*table, GetRange(), m_bSavesInput ? Table::CCell::PasteAll : Table::CCell::PasteFormat);
}

void TableCellStateCmd::Undo()
{
    // The table may shrink back (a merged cell's grown rows): the views
    // draw again where it was as well as where it is.
    UpdateViews(SelectionHint::BeforeChange);
    if (CTableProxy* table = GetTable()) {
        m_states.Restore(*table);
        // Formulas reading the cells see what they held again.
        if (m_bSavesInput)
            table->RefreshChangedCells();
    }
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void TableCellStateCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}
