/*
 * Implements the rectangle tests and set operations that CRect forwards to, with IsRectEmpty
 * deciding for both set operations whether an operand counts.
 */
#include "platform/mfc/CRect.h"

#include <algorithm>

bool EqualRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool IsRectEmpty(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

bool PtInRect(const RECT& r, const POINT& p)
{
    // A rectangle from 0 to 10 holds 0 and 9 but not 10, so adjoining rectangles share no point.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

bool IntersectRect(RECT& out, const RECT& a, const RECT& b)
{
    // out may be a or b.
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    // Edges that only touch, 0..10 and 10..20, give left = right = 10 and so count as no overlap.
    if (IsRectEmpty(a) || IsRectEmpty(b) || IsRectEmpty(r)) {
        out = RECT{};
        return false;
    }
    out = r;
    return true;
}

bool UnionRect(RECT& out, const RECT& a, const RECT& b)
{
    const bool emptyA = IsRectEmpty(a);
    const bool emptyB = IsRectEmpty(b);
    if (emptyA && emptyB) {
        out = RECT{};
        return false;
    }
    // An empty operand is skipped, as its corners would otherwise stretch the result.
    if (emptyA) {
        out = b;
        return true;
    }
    if (emptyB) {
        out = a;
        return true;
    }
    out = RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
    return true;
}

void CRect::NormalizeRect()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}
