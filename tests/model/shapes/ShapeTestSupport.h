#pragma once

// Curves and attributes shared by the curve and shape tests.

#include <initializer_list>

#include "model/DrawObject.h"
#include "platform/gdi/CFillNone.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/gdi/CLineStyleNone.h"
#include "platform/gdi/CLineStyleSolid.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"

namespace ShapeTest {

// One 96-dpi pixel.
constexpr LONG kPx = 750;

// Straight segments through the points; closed when asked.
inline V2DCurve Polyline(std::initializer_list<POINT> points, bool closed = false)
{
    V2DCurve curve;
    bool first = true;
    for (const POINT& p : points) {
        if (first)
            curve.StartCurve(p);
        else
            curve.AddLine(p);
        first = false;
    }
    if (closed)
        curve.AddClose();
    return curve;
}

inline V2DCurve Square(LONG left, LONG top, LONG side)
{
    return Polyline({{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}}, true);
}

inline V2DPolyCurve Curves(std::initializer_list<V2DCurve> curves)
{
    V2DPolyCurve result;
    for (const V2DCurve& c : curves)
        result.AddCurve(c);
    return result;
}

inline void SetSolidBrush(DrawObject& object, DWORD colour)
{
    const VorelGDI::CFillSolid fill(colour);
    object.SetBrushFill(&fill);
}

inline void SetNoBrush(DrawObject& object)
{
    const VorelGDI::CFillNone none;
    object.SetBrushFill(&none);
}

// A solid pen of that colour and width.
inline void SetLine(DrawObject& object, DWORD colour, int width)
{
    const VorelGDI::CFillSolid pen(colour);
    object.SetPenFill(&pen);
    const VorelGDI::CLineStyleSolid line(width);
    object.SetLineStyle(&line);
}

inline void SetNoLine(DrawObject& object)
{
    const VorelGDI::CLineStyleNone none;
    object.SetLineStyle(&none);
}

} // namespace ShapeTest
