#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/table/CUndoCells.h"

namespace Table {

// The state of a block of cells other than their text (fills, borders,
// margins, alignment, rotation, designation, formats), the table's merges
// and its grid lines (rows grow to fit a change), for undoing a format
// change or a merge.
class CCellStates
{
public:
    // The cells' formatting (CCell::PasteFormat), or with PasteAll their
    // input too, which Restore then gives back.
    void Save(const CTable& table, const CRange& range, int what = 1);
    // False when the table no longer holds the block.
    bool Restore(CTable& table);
    void Clear();
    bool IsEmpty() const { return m_cells.IsEmpty(); }

private:
    CUndoCells m_cells;
    std::vector<unsigned char> m_breaks;
    std::vector<CString> m_formulas;
    std::vector<int> m_linesX;
    std::vector<int> m_linesY;
};

} // namespace Table
