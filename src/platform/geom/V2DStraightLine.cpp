#include "platform/geom/V2DStraightLine.h"

#include <algorithm>
#include <cmath>

double V2DStraightLine::GetParametricValue(const V2DDblPoint& point) const
{
    const double dx = m_end.x - m_start.x;
    const double dy = m_end.y - m_start.y;
    const double length2 = dx * dx + dy * dy;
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
