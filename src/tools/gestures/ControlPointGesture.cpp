/*
 * Moves one control point of the editor's working curve on each step. The hot node is either a
 * real index or a reserve value for the handle beyond an end node, and is first turned into the
 * index of the control to change. For a reserve, or in mirror mode, the pointer is reflected
 * through an end node, so the control lands opposite the pointer.
 */
#include "tools/gestures/ControlPointGesture.h"

#include "platform/geom/V2DPolyCurve.h"
#include "tools/curve/PolyCurveEditor.h"

void ControlPointGesture::Step(UINT)
{
    PolyCurveEditor& e = Editor();
    V2DPolyCurve* curves = Working();
    if (!curves || e.m_hot.curve < 0 || e.m_hot.curve >= curves->GetCount())
        return;
    V2DCurve& curve = curves->GetCurve(e.m_hot.curve);
    const bool reserved = PolyCurveEditor::IsReserved(e.m_hot.node);
    e.m_bCusp = e.IsCuspHeld();
    // Reads the point count on each call, because it is asked again after the end node's type
    // changes. With 4 points the start reserve gives 1 and the end reserve 2.
    auto controlIndex = [&]() {
        const int count = curve.GetPointCount();
        if (reserved)
            return e.m_hot.node == PolyCurveEditor::kStartReserve ? 1 : count - 2;
        if (e.m_bMirror)
            return e.m_hot.node == 1 ? count - 2 : 1;
        return e.m_hot.node;
    };
    int a = controlIndex();
    if (reserved) {
        const int count = curve.GetPointCount();
        const int endNode = e.m_hot.node == PolyCurveEditor::kStartReserve ? 0 : count - 1;
        if (a >= 0 && a < count && V2DCurve::GetKind(curve.GetType(a)) == V2DCurve::Node) {
            const int changed = curve.ChangeOnCurveType(endNode, V2DCurve::Sharp);
            if (changed >= 0) {
                e.m_selection.clear();
                e.m_selection.push_back(PolyCurveEditor::HandleIndex{changed, e.m_hot.curve});
            }
            a = controlIndex();
        }
    }
    if (a < 0 || a >= curve.GetPointCount())
        return;
    if (!e.UpdateControlType(curve, a) || (reserved && e.m_bCusp))
        return;
    const CPoint p = DragPoint();
    CPoint position = p;
    if (reserved || e.m_bMirror) {
        const bool atStart = e.m_hot.node == PolyCurveEditor::kStartReserve || (e.m_bMirror && !reserved);
        const CPoint end = curve.GetPoint(atStart ? 0 : curve.GetPointCount() - 1);
        // End node (100, 100) and pointer (130, 90) put the control at (70, 110).
        position = CPoint(2 * end.x - p.x, 2 * end.y - p.y);
    }
    curve.SetPoint(a, position);
    curve.UpdateSmartPoints(true);
}
