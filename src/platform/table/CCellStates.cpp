/*
 * Takes a snapshot of a block of cells together with the whole table's merges, formulas and grid
 * lines, and writes it back on request. Cells go back first, and their success decides whether
 * anything else is touched.
 */
#include "platform/table/CCellStates.h"

#include "platform/table/CCell.h"
#include "platform/table/CTable.h"

namespace Table {

void CCellStates::Save(const CTable& table, const CRange& range, int what)
{
    m_cells.StoreCells(table, range, what);
    table.SaveState(m_breaks, m_formulas);
    // Save can be called again on the same object, so old line positions must go before new ones
    // are appended.
    m_linesX.clear();
    m_linesY.clear();
    for (int i = 0; i < table.GetColPosX().GetCount(); ++i)
        m_linesX.push_back(table.GetColPosX().Get(i));
    for (int i = 0; i < table.GetColPosY().GetCount(); ++i)
        m_linesY.push_back(table.GetColPosY().Get(i));
}

void CCellStates::Clear()
{
    m_cells.Clear();
    m_breaks.clear();
    m_formulas.clear();
    m_linesX.clear();
    m_linesY.clear();
}

bool CCellStates::Restore(CTable& table)
{
    if (!m_cells.RestoreCells(table))
        return false;
    // Same grid: the merges go back as they were.
    table.RestoreState(m_breaks, m_formulas);
    // Each line set in order: a line moves the ones after it.
    if (int(m_linesX.size()) == table.GetColPosX().GetCount())
        for (size_t i = 0; i < m_linesX.size(); ++i)
            if (table.GetColPosX().Get(int(i)) != m_linesX[i])
                table.SetPosX(int(i), m_linesX[i]);
    // Positions are restored only when the number of lines still matches; otherwise the rows keep
    // their present places and the call still succeeds.
    if (int(m_linesY.size()) == table.GetColPosY().GetCount())
        for (size_t i = 0; i < m_linesY.size(); ++i)
            if (table.GetColPosY().Get(int(i)) != m_linesY[i])
                table.SetPosY(int(i), m_linesY[i]);
    return true;
}

} // namespace Table
