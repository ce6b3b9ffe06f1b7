#pragma once

#include "platform/table/CUndoCells.h"

namespace Table {

// The state of a block of cells other than their text (fills, borders,
// margins, alignment, rotation, designation, formats), for undoing a
// format change.
class CCellStates
{
public:
    void Save(const CTable& table, const CRange& range);
    // False when the table no longer holds the block.
    bool Restore(CTable& table);
    void Clear() { m_cells.Clear(); }
    bool IsEmpty() const { return m_cells.IsEmpty(); }

private:
    CUndoCells m_cells;
};

} // namespace Table
