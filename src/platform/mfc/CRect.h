#pragma once

#include <limits>

#include "platform/mfc/CPoint.h"

struct RECT
{
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

// Win32 rectangle rules: the right and bottom edges are exclusive, a rectangle
// with right <= left or bottom <= top is empty, and EqualRect compares the four
// coordinates exactly (two different empty rectangles are not equal).
bool EqualRect(const RECT& a, const RECT& b);
bool IsRectEmpty(const RECT& r);
bool PtInRect(const RECT& r, const POINT& p);
// False and an empty (0,0,0,0) result when the two do not overlap.
bool IntersectRect(RECT& out, const RECT& a, const RECT& b);
// An empty rectangle adds nothing; two empty ones give (0,0,0,0).
bool UnionRect(RECT& out, const RECT& a, const RECT& b);

class CRect : public RECT
{
public:
    constexpr CRect() : RECT{0, 0, 0, 0} {}
    constexpr CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& r) : RECT(r) {}
    constexpr CRect(const POINT& topLeft, const SIZE& size)
        : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    constexpr CRect(const POINT& topLeft, const POINT& bottomRight)
        : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // Edges read from a file may lie further apart than a LONG holds: the
    // extent stops at the LONG range instead of wrapping round.
    constexpr LONG Width() const { return Extent(left, right); }
    constexpr LONG Height() const { return Extent(top, bottom); }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr CPoint BottomRight() const { return CPoint(right, bottom); }
    // Summed wide: a rectangle reaching the ends of the LONG range has a
    // centre too.
    constexpr CPoint CenterPoint() const
    {
        return CPoint(LONG((static_cast<long long>(left) + right) / 2), LONG((static_cast<long long>(top) + bottom) / 2));
    }

    bool IsRectEmpty() const { return ::IsRectEmpty(*this); }
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool PtInRect(const POINT& p) const { return ::PtInRect(*this, p); }
    constexpr void SetRect(LONG l, LONG t, LONG r, LONG b) { left = l; top = t; right = r; bottom = b; }
    constexpr void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    // Swaps edges so that left <= right and top <= bottom.
    void NormalizeRect();
    constexpr void OffsetRect(LONG dx, LONG dy) { left += dx; right += dx; top += dy; bottom += dy; }
    constexpr void OffsetRect(const POINT& p) { OffsetRect(p.x, p.y); }
    constexpr void InflateRect(LONG dx, LONG dy) { left -= dx; top -= dy; right += dx; bottom += dy; }
    constexpr void DeflateRect(LONG dx, LONG dy) { InflateRect(-dx, -dy); }
    bool IntersectRect(const RECT& a, const RECT& b) { return ::IntersectRect(*this, a, b); }
    bool UnionRect(const RECT& a, const RECT& b) { return ::UnionRect(*this, a, b); }

    bool operator==(const RECT& o) const { return EqualRect(*this, o); }
    bool operator!=(const RECT& o) const { return !EqualRect(*this, o); }
    CRect operator&(const RECT& o) const { CRect r; ::IntersectRect(r, *this, o); return r; }
    CRect operator|(const RECT& o) const { CRect r; ::UnionRect(r, *this, o); return r; }
    CRect& operator&=(const RECT& o) { ::IntersectRect(*this, *this, o); return *this; }
    CRect& operator|=(const RECT& o) { ::UnionRect(*this, *this, o); return *this; }

private:
    static constexpr LONG Extent(LONG from, LONG to)
    {
        const long long extent = static_cast<long long>(to) - from;
        return extent > std::numeric_limits<LONG>::max()   ? std::numeric_limits<LONG>::max()
               : extent < std::numeric_limits<LONG>::min() ? std::numeric_limits<LONG>::min()
                                                           : static_cast<LONG>(extent);
    }
};
