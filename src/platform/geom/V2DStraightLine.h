#pragma once

#include "platform/geom/V2DDblPoint.h"
#include "platform/geom/V2DDblRect.h"

// The line through two points: infinite, or finite between them.
class V2DStraightLine
{
public:
    V2DStraightLine() = default;
    V2DStraightLine(const V2DDblPoint& start, const V2DDblPoint& end, bool finite = false)
        : m_start(start), m_end(end), m_finite(finite)
    {
    }

    // Makes the line the finite segment between the points; the tolerance
    // is the slack its intersection tests allow.
    void SetFinite(const V2DDblPoint& start, const V2DDblPoint& end, double tolerance);

    const V2DDblPoint& GetStart() const { return m_start; }
    const V2DDblPoint& GetEnd() const { return m_end; }
    bool IsFinite() const { return m_finite; }
    // Both ends at one place: the line is that point.
    bool IsDegenerate() const { return m_start == m_end; }

    // The parameter t of the point's projection, where start is 0 and end
    // is 1 (not limited for a finite line); 0 on a degenerate line.
    double GetParametricValue(const V2DDblPoint& point) const;
    // The point of the line nearest to the given one: on a finite line it
    // stays between the ends; a degenerate line answers its start.
    V2DDblPoint ClosestPointOnLine(const V2DDblPoint& point) const;
    // The point at parameter t.
    V2DDblPoint PointAt(double t) const;
    // Whether the point lies within the tolerance of the line (between the
    // ends of a finite one).
    bool IsPointOnLine(const V2DDblPoint& point, double tolerance) const;
    // Whether the line (the segment of a finite one) meets the closed
    // rectangle, edges included. A rectangle whose right is left of its left
    // or whose bottom is above its top holds nothing.
    bool Intersect(const V2DDblRect& rect) const;

private:
    V2DDblPoint m_start;
    V2DDblPoint m_end;
    bool m_finite = false;
    double m_tolerance = 0;
};
