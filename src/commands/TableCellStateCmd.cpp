/*
 * Lets table cell commands undo by putting back saved cell states.
 */
#include "commands/TableCellStateCmd.h"

#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "platform/table/CCell.h"

IMPLEMENT_DYNAMIC(TableCellStateCmd, TableSelectionCmd)

TableCellStateCmd::TableCellStateCmd(const Table::CRange& range) : m_range(range)
{
}

TableCellStateCmd::~TableCellStateCmd() = default;

// A negative left column marks the range as unset, and the selection's cell range is used instead.
Table::CRange TableCellStateCmd::GetRange() const
{
    return m_range.GetX1() >= 0 ? m_range : GetCellRange();
}

void TableCellStateCmd::SaveStates()
{
    // Cleared even when there is no table, so stale states cannot be restored later.
    m_states.Clear();
    if (CTableProxy* table = GetTable())
        m_states.Save(*table, GetRange());
}

void TableCellStateCmd::Undo()
{
    if (CTableProxy* table = GetTable())
        m_states.Restore(*table);
    RelayoutTable();
}

// A null selection keeps the stored one; the change itself is left to Redo.
void TableCellStateCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}
