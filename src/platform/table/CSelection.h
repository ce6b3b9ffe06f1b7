/*
 * Holds a block of cells and a current cell as two separate values: setting either leaves the
 * other as it was, so a caller that moves the block must move the current cell too.
 */
#pragma once

#include "platform/table/CRange.h"

namespace Table {

// Cells chosen in a table: a block and the current cell inside it.
class CSelection
{
public:
    CSelection() = default;
    CSelection(const CRange& range, const CPoint& current) : m_range(range), m_current(current) {}
    // The current cell starts at gbegin() of the range.
    explicit CSelection(const CRange& range) : m_range(range), m_current(range.gbegin()) {}

    const CRange& GetRange() const { return m_range; }
    void SetRange(const CRange& range) { m_range = range; }
    const CPoint& GetCurrent() const { return m_current; }
    void SetCurrent(const CPoint& cell) { m_current = cell; }
    bool IsEmpty() const { return m_range.IsEmpty(); }
    void SetEmpty() { m_range = CRange(); m_current = CPoint(); }
    bool IsMultiRow() const { return m_range.GetHeight() > 1; }
    bool operator==(const CSelection& other) const = default;

private:
    CRange m_range;
    CPoint m_current;
};

} // namespace Table
