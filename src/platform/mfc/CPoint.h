/*
 * Gives points and sizes as pairs of LONG values with constexpr arithmetic. The plain structs hold
 * the data, and the classes derive from them and convert implicitly from them, so either form can
 * be passed where a class is expected. Arithmetic works on each coordinate separately, without a
 * range check, so callers keep results within LONG.
 */
#pragma once

#include "platform/mfc/Types.h"

struct POINT
{
    LONG x = 0;
    LONG y = 0;
};

struct SIZE
{
    LONG cx = 0;
    LONG cy = 0;
};

class CSize;

class CPoint : public POINT
{
public:
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(LONG x0, LONG y0) : POINT{x0, y0} {}
    constexpr CPoint(const POINT& p) : POINT(p) {}

    constexpr void SetPoint(LONG x0, LONG y0) { x = x0; y = y0; }
    constexpr void Offset(LONG dx, LONG dy) { x += dx; y += dy; }

    constexpr bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const CPoint& o) const { return !(*this == o); }
    constexpr CPoint operator-() const { return CPoint(-x, -y); }
    constexpr CPoint operator+(const CPoint& o) const { return CPoint(x + o.x, y + o.y); }
    /* The difference of two points is again a CPoint, not a CSize: (10, 20) - (4, 5) gives (6,
       15). */
    constexpr CPoint operator-(const CPoint& o) const { return CPoint(x - o.x, y - o.y); }
    constexpr CPoint& operator+=(const CPoint& o) { x += o.x; y += o.y; return *this; }
    constexpr CPoint& operator-=(const CPoint& o) { x -= o.x; y -= o.y; return *this; }
};

class CSize : public SIZE
{
public:
    constexpr CSize() : SIZE{0, 0} {}
    constexpr CSize(LONG cx0, LONG cy0) : SIZE{cx0, cy0} {}
    constexpr CSize(const SIZE& s) : SIZE(s) {}

    constexpr void SetSize(LONG cx0, LONG cy0) { cx = cx0; cy = cy0; }

    constexpr bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
    constexpr bool operator!=(const CSize& o) const { return !(*this == o); }
    constexpr CSize operator-() const { return CSize(-cx, -cy); }
    constexpr CSize operator+(const CSize& o) const { return CSize(cx + o.cx, cy + o.cy); }
    constexpr CSize operator-(const CSize& o) const { return CSize(cx - o.cx, cy - o.cy); }
    constexpr CSize& operator+=(const CSize& o) { cx += o.cx; cy += o.cy; return *this; }
    constexpr CSize& operator-=(const CSize& o) { cx -= o.cx; cy -= o.cy; return *this; }
};

/* Moving a point by a size needs these free functions, since CSize does not convert to CPoint and
   the member operators of CPoint take points. */
constexpr CPoint operator+(const CPoint& p, const CSize& s) { return CPoint(p.x + s.cx, p.y + s.cy); }
constexpr CPoint operator-(const CPoint& p, const CSize& s) { return CPoint(p.x - s.cx, p.y - s.cy); }
