/*
 * Prepares the end of a curve for pulling out a handle. It finds the control beside the selected
 * end node, makes one if a node stands there, collapses it onto the end node and makes it the
 * editor's hot handle.
 */
#include "tools/gestures/PullHandleGesture.h"

#include "platform/geom/V2DPolyCurve.h"
#include "tools/curve/CurvePointTypes.h"
#include "tools/curve/PolyCurveEditor.h"

void PullHandleGesture::Step(UINT)
{
    PolyCurveEditor& e = Editor();
    V2DPolyCurve* curves = Working();
    if (!curves)
        return;
    const PolyCurveEditor::HandleIndex* found = e.GetFirstSelectedEnd(*curves);
    if (!found)
        return;
    PolyCurveEditor::HandleIndex end = *found;
    V2DCurve& curve = curves->GetCurve(end.curve);
    int count = curve.GetPointCount();
    const bool atStart = end.node == 0;
    // With 7 points the end node is 6 and its control 5; at the start the control is 1.
    int control = atStart ? 1 : count - 2;
    if (control < 0 || control >= count)
        return;
    if (V2DCurve::GetKind(curve.GetType(control)) == V2DCurve::Node) {
        const int changed = curve.ChangeOnCurveType(end.node, V2DCurve::Sharp);
        if (changed < 0)
            return;
        // The type change can alter the point count, so the count, the last node's index and the
        // selection are renewed. A start node stays at 0.
        count = curve.GetPointCount();
        if (!atStart) {
            end.node = count - 1;
            e.m_selection.clear();
            e.m_selection.push_back(end);
        }
        control = atStart ? 1 : count - 2;
    }
    curve.SetPoint(control, curve.GetPoint(end.node));
    SetPointSmoothness(curve, control, e.m_bMirror ? V2DCurve::Sharp : V2DCurve::Symmetric);
    e.m_dHotParameter = 0;
    // On a closed curve the side comes from the old m_hot.node, read before m_hot is replaced.
    if (curve.IsClosed())
        e.m_hot = PolyCurveEditor::HandleIndex{e.m_hot.node == 0 ? 1 : count - 2, end.curve};
    else
        e.m_hot = PolyCurveEditor::HandleIndex{atStart ? PolyCurveEditor::kStartReserve : PolyCurveEditor::kEndReserve,
                                               end.curve};
    e.m_nHitKind = PolyCurveEditor::HitControl;
}
