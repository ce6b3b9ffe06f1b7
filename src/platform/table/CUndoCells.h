#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/table/CRange.h"

namespace Table {

class CCell;
class CTable;

// Copies of a block of cells, text and format, for undoing a change to
// them: stored before the change, put back on undo.
class CUndoCells
{
public:
    void Clear();
    bool IsEmpty() const { return m_cells.empty(); }
    const CRange& GetRange() const { return m_range; }
    // The block clipped to the grid, with the borders below and right of
    // it that its neighbours hold. `what` (CCell paste flags) says what a
    // restore puts back.
    void StoreCells(const CTable& table, const CRange& range, int what = 3);
    // Puts the copies back where they came from; with `replaced`, what
    // stood there first goes into it (for redo). False when the table no
    // longer holds the block.
    bool RestoreCells(CTable& table, CUndoCells* replaced = nullptr);
    void swap(CUndoCells& other);

private:
    CRange m_range;
    int m_nWhat = 3;
    // The block's places and the next column and row.
    std::vector<Kernel::CPtr<CCell>> m_cells;
};

} // namespace Table
