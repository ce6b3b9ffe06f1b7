/*
 * Rebuilds the whole curve, point by point, to change the smoothness bits of one type word.
 */
#include "tools/curve/CurvePointTypes.h"

#include "platform/geom/V2DCurve.h"

void SetPointSmoothness(V2DCurve& curve, int index, WORD smoothness)
{
    const int count = curve.GetPointCount();
    if (index < 0 || index >= count)
        return;
    const WORD wanted = WORD((curve.GetType(index) & ~V2DCurve::SmoothMask) | (smoothness & V2DCurve::SmoothMask));
    if (wanted == curve.GetType(index))
        return;
    V2DCurve rebuilt;
    for (int i = 0; i < count; ++i)
        rebuilt.AddPoint(curve.GetPoint(i), i == index ? wanted : curve.GetType(i));
    // The points were added without the closed flag, so a closed curve would come back open.
    rebuilt.SetIsClosed(curve.IsClosed());
    curve = rebuilt;
}
