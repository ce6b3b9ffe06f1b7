#pragma once

#include "platform/geom/V2DDblPoint.h"
#include "platform/mfc/CRect.h"

// One straight or cubic segment, evaluated at a parameter t in [0, 1].
class V2DBezCurve
{
public:
    void SetLine(const POINT& start, const POINT& end);
    void SetCubic(const POINT& start, const POINT& control1, const POINT& control2, const POINT& end);

    bool IsLine() const { return m_line; }
    V2DDblPoint PointAt(double t) const;
    // The parameter of the segment point nearest to point, and its distance.
    double NearestParameter(const V2DDblPoint& point, double* distance = nullptr) const;

private:
    V2DDblPoint m_p[4];
    bool m_line = true;
};
