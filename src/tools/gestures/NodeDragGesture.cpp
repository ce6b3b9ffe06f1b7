/*
 * Moves the selected nodes of the working curves. Normally all of them shift by the offset that
 * brings the hot node to the drag point; for a join, or without a valid hot node, they are put on
 * that point itself. Control points next to a node shift with it.
 */
#include "tools/gestures/NodeDragGesture.h"

#include <set>

#include "platform/geom/V2DPolyCurve.h"
#include "tools/curve/PolyCurveEditor.h"

void NodeDragGesture::Step(UINT)
{
    PolyCurveEditor& e = Editor();
    V2DPolyCurve* curves = Working();
    if (!curves)
        return;
    const CPoint p = DragPoint();
    const bool hotValid = e.m_hot.curve >= 0 && e.m_hot.curve < curves->GetCount() && e.m_hot.node >= 0 &&
                          e.m_hot.node < curves->GetCurve(e.m_hot.curve).GetPointCount();
    CSize by(0, 0);
    bool relative = false;
    if (hotValid && e.m_nPressKind != PolyCurveEditor::HitJoin) {
        // Dragging an unselected node makes it the whole selection, so nodes selected earlier stay
        // put.
        if (!e.IsNodeSelected(e.m_hot)) {
            e.m_selection.clear();
            e.m_selection.push_back(e.m_hot);
        }
        // A hot node at (10, 10) dragged to (14, 7) shifts the selected nodes by (4, -3).
        const CPoint hot = curves->GetCurve(e.m_hot.curve).GetPoint(e.m_hot.node);
        by = CSize(p.x - hot.x, p.y - hot.y);
        relative = true;
    }
    // A set, so a curve with several moved nodes has its smart points updated once, after all of
    // them are in place.
    std::set<int> changed;
    for (const PolyCurveEditor::HandleIndex& node : e.m_selection) {
        if (node.curve < 0 || node.curve >= curves->GetCount())
            continue;
        V2DCurve& curve = curves->GetCurve(node.curve);
        const int count = curve.GetPointCount();
        if (node.node < 0 || node.node >= count)
            continue;
        const CPoint old = curve.GetPoint(node.node);
        const CPoint moved = relative ? CPoint(old.x + by.cx, old.y + by.cy) : p;
        const CSize delta(moved.x - old.x, moved.y - old.y);
        // The node's own controls travel with it.
        auto shift = [&](int index) {
            if (index >= 0 && index < count && V2DCurve::GetKind(curve.GetType(index)) != V2DCurve::Node) {
                const CPoint c = curve.GetPoint(index);
                curve.SetPoint(index, CPoint(c.x + delta.cx, c.y + delta.cy));
            }
        };
        curve.SetPoint(node.node, moved);
        shift(node.node - 1);
        shift(node.node + 1);
        // The end points of a closed curve must coincide. With 7 points, moving node 0 also sets
        // point 6 and shifts the control at 5.
        if (curve.IsClosed() && count > 1 && (node.node == 0 || node.node == count - 1)) {
            const int twin = node.node == 0 ? count - 1 : 0;
            curve.SetPoint(twin, moved);
            shift(twin == 0 ? 1 : count - 2);
        }
        changed.insert(node.curve);
    }
    for (const int c : changed)
        curves->GetCurve(c).UpdateSmartPoints(true);
}
