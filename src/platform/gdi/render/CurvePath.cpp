/*
 * Converts between typed curve points and Qt painter paths. PathOf walks the points of a curve and
 * emits one path segment at a time, and its poly-curve form joins the results as sub-paths.
 * CurvesOf walks the path elements back into curves, rounding to whole units, so a round trip can
 * lose fractions.
 */
#include "platform/gdi/render/CurvePath.h"

#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtBase.h"
#include "platform/geom/V2DPolyCurve.h"

namespace VorelGDI {

QPainterPath PathOf(const V2DCurve& curve)
{
    QPainterPath path;
    const int count = curve.GetPointCount();
    int i = 0;
    auto at = [&](int k) { return QPointF(curve.GetPoint(k).x, curve.GetPoint(k).y); };
    auto kind = [&](int k) { return V2DCurve::GetKind(curve.GetType(k)); };
    // The index advances by the points a segment uses. For a node, two controls and a node, point
    // 0 is the move, points 1 to 3 make the cubic, and the index ends at 4.
    while (i < count) {
        if (i == 0) {
            path.moveTo(at(0));
            ++i;
        } else if (kind(i) == V2DCurve::FirstControl && i + 2 < count &&
                   kind(i + 1) == V2DCurve::SecondControl && kind(i + 2) == V2DCurve::Node) {
            path.cubicTo(at(i), at(i + 1), at(i + 2));
            i += 3;
        } else if (kind(i) == V2DCurve::SingleControl && i + 1 < count && kind(i + 1) == V2DCurve::Node) {
            path.quadTo(at(i), at(i + 1));
            i += 2;
        } else {
            // Nodes, and control points left without their segment, are
            // joined by straight lines.
            path.lineTo(at(i));
            ++i;
        }
    }
    if (curve.IsClosed() && count > 0)
        path.closeSubpath();
    return path;
}

QPainterPath PathOf(const V2DPolyCurve& curves, bool closeOpen)
{
    QPainterPath path;
    for (int i = 0; i < curves.GetCount(); ++i) {
        QPainterPath sub = PathOf(curves.GetCurve(i));
        // Closed curves were already closed by the inner call, and an empty one has nothing to
        // close.
        if (closeOpen && !curves.GetCurve(i).IsClosed() && curves.GetCurve(i).GetPointCount() > 0)
            sub.closeSubpath();
        path.addPath(sub);
    }
    return path;
}

void CurvesOf(const QPainterPath& path, bool area, V2DPolyCurve& curves)
{
    V2DCurve curve;
    CPoint first;
    auto round = [](const QPointF& p) { return CPoint(V2DLtBase::Round(p.x()), V2DLtBase::Round(p.y())); };
    auto finish = [&] {
        // A sub-path of one point, such as a move followed by another move, is dropped.
        if (curve.GetPointCount() > 1) {
            const CPoint last = curve.GetPoint(curve.GetPointCount() - 1);
            // Both points are already rounded, so ends that differ only by a fraction lost in
            // rounding count as meeting.
            if (area || last == first)
                curve.AddClose();
            curves.AddCurve(curve);
        }
        curve.RemoveAll();
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            finish();
            first = round(e);
            curve.StartCurve(first);
            break;
        case QPainterPath::LineToElement:
            curve.AddLine(round(e));
            break;
        case QPainterPath::CurveToElement:
            // A cubic's two data elements follow its first control point.
            if (i + 2 < path.elementCount()) {
                // QPainterPath stores quadratics as cubics, so a single-control segment also comes
                // back through here with two controls.
                curve.AddCubic(round(e), round(path.elementAt(i + 1)), round(path.elementAt(i + 2)), V2DCurve::Sharp,
                               V2DCurve::Sharp);
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    // No move follows the last sub-path, so it is added here.
    finish();
}

} // namespace VorelGDI
