/*
 * Rounds double-precision curves into a new integer poly-curve, one by one and in order.
 */
#include "platform/geom/V2DPolyCurveD.h"

#include "platform/geom/V2DPolyCurve.h"

V2DPolyCurve V2DPolyCurveD::ToPolyCurve(const V2DLtBase* transform) const
{
    V2DPolyCurve result;
    for (const V2DDblCurve& curve : m_curves) {
        result.AddCurve(curve.ToCurve(transform));
    }
    return result;
}
