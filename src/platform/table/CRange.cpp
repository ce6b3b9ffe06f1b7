/*
 * Does the arithmetic on half-open cell blocks: containment, overlap, intersection, stretching and
 * border roles. The last cell of a block is its end minus one. No method here knows the table's
 * size; Clip brings a range inside it.
 */
#include "platform/table/CRange.h"

#include <algorithm>

#include "platform/table/BorderApply.h"

namespace Table {

void CRange::Get(int& x1, int& y1, int& x2, int& y2) const
{
    x1 = m_x1;
    y1 = m_y1;
    x2 = m_x2;
    y2 = m_y2;
}

void CRange::Set(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
}

bool CRange::Contains(const CRange& other) const
{
    return other.m_x1 >= m_x1 && other.m_y1 >= m_y1 && other.m_x2 <= m_x2 && other.m_y2 <= m_y2;
}

bool CRange::Intersects(const CRange& other) const
{
    // Strictly less, so blocks that only touch, such as columns [0, 2) and [2, 4), do not
    // intersect.
    return std::max(m_x1, other.m_x1) < std::min(m_x2, other.m_x2) &&
           std::max(m_y1, other.m_y1) < std::min(m_y2, other.m_y2);
}

CRange& CRange::operator&=(const CRange& other)
{
    m_x1 = std::max(m_x1, other.m_x1);
    m_y1 = std::max(m_y1, other.m_y1);
    // Uses the new m_x1: [0, 3) and [5, 8) give [5, 5), not [5, 3).
    m_x2 = std::max(m_x1, std::min(m_x2, other.m_x2));
    m_y2 = std::max(m_y1, std::min(m_y2, other.m_y2));
    return *this;
}

void CRange::SetExtend(const CPoint& to)
{
    // Only the first cell counts, the old end is dropped: from column 3 to column 1 gives [1, 4).
    const int x = m_x1, y = m_y1;
    m_x1 = std::min(x, int(to.x));
    m_x2 = std::max(x, int(to.x)) + 1;
    m_y1 = std::min(y, int(to.y));
    m_y2 = std::max(y, int(to.y)) + 1;
}

void CRange::GrowFillX(int boundary)
{
    // From [2, 5), boundary 0 gives [0, 5), 7 gives [2, 7), and 2 gives [2, 3), as one column must
    // stay.
    if (boundary < m_x1)
        m_x1 = boundary;
    else
        m_x2 = std::max(boundary, m_x1 + 1);
}

void CRange::GrowFillY(int boundary)
{
    if (boundary < m_y1)
        m_y1 = boundary;
    else
        m_y2 = std::max(boundary, m_y1 + 1);
}

int CRange::GetBorderApply(int x, int y) const
{
    if (!Contains(x, y))
        return BorderApply::None;
    // A single-cell range gets all four outer edges and no inner line.
    int apply = y == m_y1 ? BorderApply::Top : BorderApply::InnerHorizontal;
    apply |= x == m_x1 ? BorderApply::Left : BorderApply::InnerVertical;
    if (x == m_x2 - 1)
        apply |= BorderApply::Right;
    if (y == m_y2 - 1)
        apply |= BorderApply::Bottom;
    return apply;
}

} // namespace Table
