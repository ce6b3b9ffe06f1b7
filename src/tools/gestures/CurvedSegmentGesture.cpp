/*
 * Bends a cubic segment by shifting its two control points so that the pressed point follows the
 * pointer. Each step uses the movement since the last one, kept in the editor's offset fields, not
 * the whole drag.
 */
#include "tools/gestures/CurvedSegmentGesture.h"

#include <algorithm>
#include <cmath>

#include "platform/geom/V2DPolyCurve.h"
#include "tools/curve/PolyCurveEditor.h"

void CurvedSegmentGesture::Step(UINT)
{
    PolyCurveEditor& e = Editor();
    V2DPolyCurve* curves = Working();
    const double t = e.m_dHotParameter;
    if (!curves || t < 0 || t >= 1 || e.m_hot.curve < 0 || e.m_hot.curve >= curves->GetCount())
        return;
    V2DCurve& curve = curves->GetCurve(e.m_hot.curve);
    const int start = e.m_hot.node;
    if (start < 0 || start + 3 >= curve.GetPointCount() + 0 ||
        V2DCurve::GetKind(curve.GetType(start + 1)) != V2DCurve::FirstControl)
        return;
    const double o = 1 - t;
    // At t = 0.5 the divisor is 0.375, so a pointer move of 30 gives 80 and each control moves 40;
    // the curve point then moves 0.375 * 40 * 2 = 30. The tiny lower bound prevents a division by
    // zero at t = 0.
    const double u = std::max(3 * t * o * (o * o + t * t), 1e-100);
    const CPoint p = DragPoint();
    const double dx = p.x - e.m_nOffsetX, dy = p.y - e.m_nOffsetY;
    e.m_nOffsetX = p.x;
    e.m_nOffsetY = p.y;
    const double sx = std::trunc(dx / u), sy = std::trunc(dy / u);
    if (e.UpdateControlType(curve, start + 1)) {
        const CPoint c = curve.GetPoint(start + 1);
        curve.SetPoint(start + 1, CPoint(c.x + int(std::trunc(sx * o)), c.y + int(std::trunc(sy * o))));
    }
    if (e.UpdateControlType(curve, start + 2)) {
        const CPoint c = curve.GetPoint(start + 2);
        curve.SetPoint(start + 2, CPoint(c.x + int(std::trunc(sx * t)), c.y + int(std::trunc(sy * t))));
    }
}
