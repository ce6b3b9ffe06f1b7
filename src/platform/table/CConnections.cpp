/*
 * Takes whole columns or rows out of a table and can put the same cells back later. Each removed
 * line keeps its cells, index and size, while the merges and formulas are saved once for the whole
 * table. A successful reconnect uses the record up.
 */
#include "platform/table/CConnections.h"

#include "platform/table/CCell.h"
#include "platform/table/CTable.h"

namespace Table {

CLineConnection::CLineConnection(const CTable& table, bool column, int index)
    : m_bColumn(column), m_nIndex(index), m_nSize(column ? table.GetColWidth(index) : table.GetRowHeight(index))
{
    const int across = column ? table.GetRowCount() : table.GetColumnCount();
    // The bound is inclusive so that the cell in the closing row or column is kept too: a column
    // in a table of 3 rows records 4 cells.
    for (int i = 0; i <= across; ++i)
        m_cells.emplace_back(column ? table.GetCell(index, i) : table.GetCell(i, index));
}

void CConnections::Clear()
{
    m_lines.clear();
    m_breaks.clear();
    m_formulas.clear();
}

bool CConnections::Disconnect(CTable& table, bool columns, int count, int position)
{
    Clear();
    if (count <= 0 || position < 0 || position + count > (columns ? table.GetColumnCount() : table.GetRowCount()))
        return false;
    // The record must be complete before the table changes: the lines are read while their cells
    // are still in the grid, and the state is saved before merges are broken up.
    m_nAcross = columns ? table.GetRowCount() : table.GetColumnCount();
    for (int i = 0; i < count; ++i) {
        if (columns)
            m_lines.push_back(std::make_unique<CColConnection>(table, position + i));
        else
            m_lines.push_back(std::make_unique<CRowConnection>(table, position + i));
    }
    table.SaveState(m_breaks, m_formulas);
    // No merged cell reaches into the lines that go; undo puts the merges
    // back with the saved state.
    if (columns)
        table.EnsureNotBroken(CRange(position, 0, position + count, m_nAcross));
    else
        table.EnsureNotBroken(CRange(0, position, m_nAcross, position + count));
    if (!(columns ? table.DelX(count, position) : table.DelY(count, position))) {
        Clear();
        return false;
    }
    return true;
}

bool CConnections::Reconnect(CTable& table)
{
    if (m_lines.empty())
        return false;
    const bool columns = m_lines.front()->IsColumn();
    // The kept cells fit only a table with the same extent across the lines as at removal. A
    // refusal here keeps the record.
    if ((columns ? table.GetRowCount() : table.GetColumnCount()) != m_nAcross)
        return false;
    std::vector<std::vector<Kernel::CPtr<CCell>>> cells;
    std::vector<int> sizes;
    for (const auto& line : m_lines) {
        cells.push_back(line->GetCells());
        sizes.push_back(line->GetSize());
    }
    // The lines were consecutive, so the first one's index places them all.
    if (!table.Reinsert(columns, m_lines.front()->GetIndex(), cells, sizes))
        return false;
    // The saved state describes the full grid, so it can go back only once the lines are in place
    // again.
    table.RestoreState(m_breaks, m_formulas);
    Clear();
    return true;
}

} // namespace Table
