#pragma once

#include <vector>

#include "platform/geom/V2DCurveMetrics.h"

class V2DPolyCurve;

// The measures of every sub-curve of a poly-curve, in order.
class V2DPolyCurveMetrics
{
public:
    V2DPolyCurveMetrics() = default;
    explicit V2DPolyCurveMetrics(const V2DPolyCurve& curves) { Set(curves); }

    void Set(const V2DPolyCurve& curves);
    int GetCount() const { return int(m_curves.size()); }
    // Indexes outside [0, GetCount()) throw std::out_of_range.
    const V2DCurveMetrics& GetCurveMetrics(int index) const { return m_curves.at(size_t(index)); }

    // The sub-curve nearest to point (the first of equally near ones) and
    // the distance along it of its point nearest to point. False when an
    // output is missing or no sub-curve has a point.
    bool GetDistanceAtPoint(double* distance, int* curveIndex, const CPoint& point) const;

private:
    std::vector<V2DCurveMetrics> m_curves;
};
