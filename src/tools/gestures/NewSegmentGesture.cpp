/*
 * Passes each drag step to the editor as a segment to add, except in Bezier creation with no
 * selected end, where only the handle's offset from the press is stored.
 */
#include "tools/gestures/NewSegmentGesture.h"

#include "platform/geom/V2DPolyCurve.h"
#include "tools/curve/PolyCurveEditor.h"

void NewSegmentGesture::Step(UINT)
{
    PolyCurveEditor& e = Editor();
    V2DPolyCurve* curves = Working();
    if (!curves)
        return;
    if (e.m_nCreationType == PolyCurveEditor::CreateBezier && !e.GetFirstSelectedEnd(*curves)) {
        const CPoint p = DragPoint();
        const CPoint press = e.PressObjectPoint();
        e.m_nOffsetX = p.x - press.x;
        e.m_nOffsetY = p.y - press.y;
        return;
    }
    e.AddSegment();
}
