/*
 * Turns the hit straight segment into a curved one by rebuilding its curve with two control points
 * between the end nodes. It then changes the editor's hit kind, so the drag goes on as one of a
 * curved segment.
 */
#include "tools/gestures/StraightSegmentGesture.h"

#include "platform/geom/V2DPolyCurve.h"
#include "tools/curve/PolyCurveEditor.h"

void StraightSegmentGesture::Step(UINT)
{
    PolyCurveEditor& e = Editor();
    V2DPolyCurve* curves = Working();
    if (!curves || e.m_hot.curve < 0 || e.m_hot.curve >= curves->GetCount())
        return;
    const V2DCurve& curve = curves->GetCurve(e.m_hot.curve);
    const int start = e.m_hot.node;
    const int count = curve.GetPointCount();
    if (count <= 2)
        return;
    if (start < 0 || start + 1 >= count)
        return;
    CPoint control1, control2;
    // With three points and start 0, the rebuilt curve has five: point 0, the two controls, then
    // points 1 and 2.
    V2DCurve::GenControlPoints(curve.GetPoint(start), curve.GetPoint(start + 1), control1, control2);
    V2DCurve rebuilt;
    for (int i = 0; i < count; ++i) {
        rebuilt.AddPoint(curve.GetPoint(i), curve.GetType(i));
        if (i == start) {
            rebuilt.AddPoint(control1, WORD(V2DCurve::FirstControl | V2DCurve::Sharp));
            rebuilt.AddPoint(control2, WORD(V2DCurve::SecondControl | V2DCurve::Sharp));
        }
    }
    rebuilt.SetIsClosed(curve.IsClosed());
    curves->GetCurve(e.m_hot.curve) = rebuilt;
    // Points after start have moved up by two places, so the old selection is dropped.
    e.m_selection.clear();
    e.m_nHitKind = PolyCurveEditor::HitCurvedSegment;
}
