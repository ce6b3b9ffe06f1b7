#pragma once

#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"

// A closed square path from the origin, its side in page units: a crop or
// clip outline for objects built in tests.
inline V2DPolyCurve SquarePath(int size)
{
    V2DCurve curve;
    curve.StartCurve(CPoint(0, 0));
    curve.AddLine(CPoint(size, 0));
    curve.AddLine(CPoint(size, size));
    curve.AddLine(CPoint(0, size));
    curve.AddLine(CPoint(0, 0));
    V2DPolyCurve path;
    path.AddCurve(curve);
    return path;
}
