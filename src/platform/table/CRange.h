#pragma once

namespace Table {

// A block of cells: the first and last column and row (the ends are
// exclusive, so a block of no cells has equal ends).
struct CRange
{
    int m_nFirstColumn = 0;
    int m_nFirstRow = 0;
    int m_nLastColumn = 0;
    int m_nLastRow = 0;

    // Cells in both directions.
    bool HasCells() const { return m_nFirstColumn != m_nLastColumn && m_nFirstRow != m_nLastRow; }
    bool operator==(const CRange& other) const = default;
};

} // namespace Table
