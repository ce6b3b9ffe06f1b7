/*
 * Computes lengths, directions and moved points in doubles and rounds to whole units only when a
 * CPoint is made. Both Project forms work on a normalised copy, so the vector itself keeps its
 * length.
 */
#include "platform/geom/V2DVector.h"

#include <cmath>

#include <algorithm>
#include <climits>

#include "platform/kernel/CheckedNumbers.h"

namespace {

// Takes 2.5 to 3 and -2.5 to -2, where std::round would give -3.
LONG RoundCoordinate(double value)
{
    // Halves go upwards, as everywhere in the geometry.
    return Kernel::ClampToInt(std::floor(value + 0.5));
}

} // namespace

V2DVector V2DVector::FromAngleAndLength(double radians, double length, AngleKind kind)
{
    const double c = std::cos(radians) * length;
    const double s = std::sin(radians) * length;
    return kind == Clockwise ? V2DVector(c, s) : V2DVector(c, -s);
}

double V2DVector::GetLength() const
{
    return std::hypot(m_x, m_y);
}

CPoint V2DVector::ToCPoint(const V2DDblPoint& point)
{
    return CPoint(RoundCoordinate(point.x), RoundCoordinate(point.y));
}

bool V2DVector::Normalise()
{
    const double length = GetLength();
    // Infinite and NaN lengths are refused along with zero, since dividing by them would lose the
    // direction.
    if (!(length > 0) || !std::isfinite(length))
        return false;
    m_x /= length;
    m_y /= length;
    return true;
}

V2DDblPoint V2DVector::Project(const V2DDblPoint& point, double distance) const
{
    V2DVector unit = *this;
    if (!unit.Normalise())
        return point;
    return V2DDblPoint{point.x + unit.m_x * distance, point.y + unit.m_y * distance};
}

CPoint V2DVector::Project(const CPoint& point, double distance) const
{
    const V2DDblPoint moved = Project(V2DDblPoint{double(point.x), double(point.y)}, distance);
    return ToCPoint(moved);
}
