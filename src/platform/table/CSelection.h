#pragma once

#include "platform/table/CRange.h"

namespace Table {

// The cells selected in a table: the block, the cell the selection started
// from, and whether the whole table is selected.
class CSelection
{
public:
    const CRange& GetRange() const { return m_range; }
    void SetRange(const CRange& range) { m_range = range; }
    bool IsEmpty() const { return !m_range.HasCells(); }
    void SetEmpty() { *this = CSelection(); }

    int GetAnchorCell() const { return m_nAnchorCell; }
    void SetAnchorCell(int cell) { m_nAnchorCell = cell; }
    bool IsWholeTable() const { return m_bWholeTable; }
    void SetWholeTable(bool whole) { m_bWholeTable = whole; }

    bool operator==(const CSelection& other) const = default;

private:
    CRange m_range;
    int m_nAnchorCell = -1;
    bool m_bWholeTable = false;
};

} // namespace Table
