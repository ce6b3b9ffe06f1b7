/*
 * Works out and paints the temporary graphics shown while an arc is being made. ArcGuideArea stays
 * in the coordinates of the guide's points, so its result can serve for invalidation, while both
 * drawing functions map their points to client pixels first. The drawing functions leave their own
 * pen and brush set on the painter.
 */
#include "tools/curve/ArcFeedback.h"

#include <QPainter>
#include <QPainterPath>

#include "model/shapes/ArcObject.h"
#include "platform/geom/V2DLtGeneral.h"

namespace {

const QColor kGrey(128, 128, 128);

QPointF Mapped(const V2DLtGeneral& transform, const CPoint& point)
{
    double x = point.x, y = point.y;
    transform.ApplyTo(x, y);
    return QPointF(x, y);
}

CRect Square(const CPoint& centre, const CSize& size)
{
    // The halves are whole numbers, so an odd size loses a unit: 7 gives 3 on either side, a
    // square 6 wide.
    return CRect(centre.x - size.cx / 2, centre.y - size.cy / 2, centre.x + size.cx / 2, centre.y + size.cy / 2);
}

} // namespace

CRect ArcGuideArea(const ArcGuide& guide, const CSize& handle, const CSize& margin)
{
    CRect area(guide.from, guide.to);
    // The line may run in any direction, but the union needs ordered edges. With 6 by 6 handles
    // and a margin of 1, a line from (100, 50) to (20, 90) gives (20, 50, 100, 90), then (17, 47,
    // 103, 93) with the handles and (16, 46, 104, 94) at the end.
    area.NormalizeRect();
    auto add = [&](const CPoint& at) {
        CRect square = Square(at, handle);
        area.UnionRect(area, square);
    };
    add(guide.from);
    add(guide.to);
    if (guide.angleHandles) {
        add(guide.startHandle);
        add(guide.endHandle);
    }
    area.InflateRect(margin.cx, margin.cy);
    return area;
}

void DrawArcOutline(QPainter& painter, const ArcObject& arc, const V2DLtGeneral& spreadToClient)
{
    V2DLtGeneral toClient = arc.GetWorldTransform();
    toClient += spreadToClient;
    const V2DCurve& curve = arc.GetArcCurve();
    QPainterPath path;
    const int count = curve.GetPointCount();
    for (int i = 0; i < count; ++i) {
        if (i == 0) {
            // A cubic segment uses three points, so i skips two more. A first control without two
            // points after it is drawn as a line, which keeps the reads inside count.
            path.moveTo(Mapped(toClient, curve.GetPoint(0)));
        } else if (V2DCurve::GetKind(curve.GetType(i)) == V2DCurve::FirstControl && i + 2 < count) {
            path.cubicTo(Mapped(toClient, curve.GetPoint(i)), Mapped(toClient, curve.GetPoint(i + 1)),
                         Mapped(toClient, curve.GetPoint(i + 2)));
            i += 2;
        } else {
            path.lineTo(Mapped(toClient, curve.GetPoint(i)));
        }
    }
    painter.setPen(QPen(QColor(0, 0, 0), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void DrawArcGuide(QPainter& painter, const ArcGuide& guide, const V2DLtGeneral& toClient, int handlePixels,
                  double outlineWidth, double lineWidth)
{
    if (lineWidth > 0) {
        painter.setPen(QPen(kGrey, lineWidth));
        painter.drawLine(Mapped(toClient, guide.from), Mapped(toClient, guide.to));
    }
    painter.setPen(QPen(kGrey, outlineWidth));
    painter.setBrush(Qt::white);
    const double radius = handlePixels / 2.0;
    // The centre is mapped before the radius is applied, so handles keep their pixel size at any
    // zoom.
    auto handle = [&](const CPoint& at) { painter.drawEllipse(Mapped(toClient, at), radius, radius); };
    handle(guide.from);
    handle(guide.to);
    if (guide.angleHandles) {
        handle(guide.startHandle);
        handle(guide.endHandle);
    }
}
