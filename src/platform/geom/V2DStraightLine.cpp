/*
 * Answers nearest-point, on-line and rectangle questions through one parameter t, which is 0 at
 * the start and 1 at the end. The point queries build on the projection in GetParametricValue,
 * while the rectangle test narrows a range of t one axis at a time. The finite flag limits both
 * kinds of answer to the segment between the ends.
 */
#include "platform/geom/V2DStraightLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

double V2DStraightLine::GetParametricValue(const V2DDblPoint& point) const
{
    const double dx = m_end.x - m_start.x;
    const double dy = m_end.y - m_start.y;
    const double length2 = dx * dx + dy * dy;
    // Negated so that a NaN length also answers 0 instead of reaching the division.
    if (!(length2 > 0))
        return 0;
    return ((point.x - m_start.x) * dx + (point.y - m_start.y) * dy) / length2;
}

V2DDblPoint V2DStraightLine::PointAt(double t) const
{
    return V2DDblPoint{m_start.x + (m_end.x - m_start.x) * t, m_start.y + (m_end.y - m_start.y) * t};
}

V2DDblPoint V2DStraightLine::ClosestPointOnLine(const V2DDblPoint& point) const
{
    double t = GetParametricValue(point);
    if (m_finite)
        t = std::clamp(t, 0.0, 1.0);
    return PointAt(t);
}

bool V2DStraightLine::IsPointOnLine(const V2DDblPoint& point, double tolerance) const
{
    const V2DDblPoint closest = ClosestPointOnLine(point);
    return std::hypot(point.x - closest.x, point.y - closest.y) <= tolerance;
}

void V2DStraightLine::SetFinite(const V2DDblPoint& start, const V2DDblPoint& end, double tolerance)
{
    m_start = start;
    m_end = end;
    m_finite = true;
    m_tolerance = std::max(tolerance, 0.0);
}

bool V2DStraightLine::Intersect(const V2DDblRect& rect) const
{
    if (rect.right < rect.left || rect.bottom < rect.top)
        return false;
    // Clip the parameter range against each slab in turn.
    const double eps = m_tolerance;
    double t0 = m_finite ? 0.0 : -std::numeric_limits<double>::infinity();
    double t1 = m_finite ? 1.0 : std::numeric_limits<double>::infinity();
    auto clip = [&](double origin, double delta, double low, double high) {
        // Nearly parallel to the slab's edges: there is no crossing to divide out, so the start
        // coordinate alone decides.
        if (std::abs(delta) <= eps)
            return origin >= low - eps && origin <= high + eps;
        double a = (low - origin) / delta;
        double b = (high - origin) / delta;
        // A line towards smaller coordinates meets the high edge first: from 10 to 0 against 2..4,
        // a is 0.8 and b is 0.6 until swapped.
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1 + eps;
    };
    // t0 and t1 carry over from the x slab to the y slab, so the second call fails when the two
    // ranges do not overlap.
    return clip(m_start.x, m_end.x - m_start.x, rect.left, rect.right) &&
           clip(m_start.y, m_end.y - m_start.y, rect.top, rect.bottom);
}
