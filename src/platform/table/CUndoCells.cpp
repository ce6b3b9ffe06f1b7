/*
 * Clones a block of cells and later writes the clones back to the same places. Both loops go row
 * by row over the block plus one more column and row, so m_cells has no coordinates and relies on
 * m_range and on that shared order. A restore can first store the present state, which makes undo
 * and redo mirror each other.
 */
#include "platform/table/CUndoCells.h"

#include "platform/table/CCell.h"
#include "platform/table/CTable.h"

namespace Table {

void CUndoCells::Clear()
{
    m_cells.clear();
    m_range = CRange();
}

void CUndoCells::StoreCells(const CTable& table, const CRange& range, int what)
{
    Clear();
    m_nWhat = what;
    m_range = range;
    m_range.Clip(table.GetCellRange());
    if (m_range.IsEmpty())
        return;
    // The end column and row are included: a block of 2 by 3 cells keeps 3 * 4 = 12 clones.
    for (int y = m_range.GetY1(); y <= m_range.GetY2(); ++y)
        for (int x = m_range.GetX1(); x <= m_range.GetX2(); ++x)
            m_cells.push_back(table.GetCell(x, y)->Clone());
}

bool CUndoCells::RestoreCells(CTable& table, CUndoCells* replaced)
{
    if (!table.GetCellRange().Contains(m_range))
        return false;
    // An empty range kept no cells, the edges past it included.
    if (m_range.IsEmpty()) {
        if (replaced)
            replaced->StoreCells(table, m_range, m_nWhat);
        return true;
    }
    // Kept aside until the loop is done, as `replaced` may be this object, whose clones are still
    // being read.
    CUndoCells before;
    if (replaced)
        before.StoreCells(table, m_range, m_nWhat);
    size_t i = 0;
    for (int y = m_range.GetY1(); y <= m_range.GetY2(); ++y)
        for (int x = m_range.GetX1(); x <= m_range.GetX2(); ++x) {
            CCell* cell = table.GetCell(x, y);
            // The index moves on for the corner too, which restores nothing, to stay in step with
            // StoreCells.
            const CCell* stored = m_cells[i++].get();
            const bool right = x == m_range.GetX2(), below = y == m_range.GetY2();
            if (!right && !below) {
                cell->Paste(stored, m_nWhat & ~CCell::PasteText);
                if (m_nWhat & CCell::PasteText)
                    cell->RestoreText(*stored);
                continue;
            }
            // Past the block only the edge borders belong to it.
            if (right && !below)
                cell->GetBorder(0) = stored->GetBorder(0);
            if (below && !right)
                cell->GetBorder(1) = stored->GetBorder(1);
        }
    if (replaced)
        replaced->swap(before);
    return true;
}

void CUndoCells::swap(CUndoCells& other)
{
    std::swap(m_range, other.m_range);
    std::swap(m_nWhat, other.m_nWhat);
    m_cells.swap(other.m_cells);
}

} // namespace Table
