/*
 * Turns curves into Qt paths by walking the points and choosing a segment from the kinds of the
 * next few.
 */
#include "platform/gdi/CurvePath.h"

#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"

namespace VorelGDI {

QPainterPath PathOf(const V2DCurve& curve)
{
    QPainterPath path;
    const int count = curve.GetPointCount();
    int i = 0;
    auto at = [&](int k) { return QPointF(curve.GetPoint(k).x, curve.GetPoint(k).y); };
    auto kind = [&](int k) { return V2DCurve::GetKind(curve.GetType(k)); };
    while (i < count) {
        if (i == 0) {
            path.moveTo(at(0));
            // A cubic needs both controls and the end node in place. The kinds Node, FirstControl,
            // SecondControl, Node give a move to point 0 and one cubic over points 1 to 3; the
            // index then moves past the end node, where the next segment starts.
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
        // Closed curves were closed when their path was built, and a curve without points has
        // nothing to close.
        if (closeOpen && !curves.GetCurve(i).IsClosed() && curves.GetCurve(i).GetPointCount() > 0)
            sub.closeSubpath();
        path.addPath(sub);
    }
    return path;
}

} // namespace VorelGDI
