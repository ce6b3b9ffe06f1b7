/*
 * Measures each sub-curve once in Set and answers nearest-point queries from those stored
 * measures, so later changes to the poly-curve need another Set.
 */
#include "platform/geom/V2DPolyCurveMetrics.h"

#include "platform/geom/V2DPolyCurve.h"

void V2DPolyCurveMetrics::Set(const V2DPolyCurve& curves)
{
    m_curves.clear();
    m_curves.reserve(size_t(curves.GetCount()));
    for (int i = 0; i < curves.GetCount(); ++i)
        m_curves.emplace_back(curves.GetCurve(i), false);
}

bool V2DPolyCurveMetrics::GetDistanceAtPoint(double* distance, int* curveIndex, const CPoint& point) const
{
    if (!distance || !curveIndex)
        return false;
    bool found = false;
    double bestAway = 0;
    for (int i = 0; i < GetCount(); ++i) {
        double along = 0;
        double away = 0;
        if (!m_curves[size_t(i)].GetDistanceAtPoint(&along, point, &away))
            continue;
        // With distances 5, 3 and 3 index 1 wins, as a tie does not replace the earlier curve.
        if (!found || away < bestAway) {
            found = true;
            bestAway = away;
            *distance = along;
            *curveIndex = i;
        }
    }
    return found;
}
