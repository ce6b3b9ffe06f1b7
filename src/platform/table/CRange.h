#pragma once

#include "platform/mfc/CPoint.h"

namespace Table {

// A block of cells, columns [x1, x2) and rows [y1, y2).
class CRange
{
public:
    CRange() = default;
    CRange(int x1, int y1, int x2, int y2) : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2) {}
    // The one cell at the point.
    explicit CRange(const CPoint& cell) : CRange(cell.x, cell.y, cell.x + 1, cell.y + 1) {}
    CRange(const CPoint& cell, const CSize& size) : CRange(cell.x, cell.y, cell.x + size.cx, cell.y + size.cy) {}

    void Get(int& x1, int& y1, int& x2, int& y2) const;
    void Set(int x1, int y1, int x2, int y2);
    int GetX1() const { return m_x1; }
    int GetY1() const { return m_y1; }
    int GetX2() const { return m_x2; }
    int GetY2() const { return m_y2; }
    CPoint gbegin() const { return CPoint(m_x1, m_y1); }
    CPoint gend() const { return CPoint(m_x2, m_y2); }
    int GetWidth() const { return m_x2 > m_x1 ? m_x2 - m_x1 : 0; }
    int GetHeight() const { return m_y2 > m_y1 ? m_y2 - m_y1 : 0; }
    bool IsEmpty() const { return GetWidth() == 0 || GetHeight() == 0; }
    bool Contains(int x, int y) const { return x >= m_x1 && x < m_x2 && y >= m_y1 && y < m_y2; }
    bool Contains(const CRange& other) const;
    bool Intersects(const CRange& other) const;

    // Intersection; an empty result keeps its corners ordered.
    CRange& operator&=(const CRange& other);
    bool operator==(const CRange& other) const = default;
    // Limits the range to the bounds.
    void Clip(const CRange& bounds) { *this &= bounds; }

    // The range from this range's first cell to the given cell, both
    // included, whichever side of it the cell lies.
    void SetExtend(const CPoint& to);
    // Fills grow or shrink along one axis to a boundary: the far side moves
    // to `boundary`, or the near side when the boundary lies before it.
    void GrowFillX(int boundary);
    void GrowFillY(int boundary);
    // Which border kinds (BorderApply bits) of the range the cell's borders
    // stand for: its top border is the range's top or an inner horizontal
    // line, its left border the left or an inner vertical line; in the last
    // column its right border is the right edge, in the last row its bottom
    // border the bottom edge. None for a cell outside the range.
    int GetBorderApply(int x, int y) const;

private:
    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
};

} // namespace Table
