/*
 * Keeps two parallel arrays of boxes, indexed by the number of the curve within the line. Rebuild
 * fills both from the line's first and last nodes, and the hit tests and Draw read them, so their
 * answers are only as fresh as the last Rebuild. Points to be tested must be in the same
 * coordinates as the nodes.
 */
#include "tools/curve/CurveEndBoxes.h"

#include <QPainter>
#include <QPolygonF>

#include "model/shapes/PolyCurveObject.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"

CRect CurveEndBoxes::BoxAround(const CPoint& centre, const CSize& size)
{
    // Right and bottom are reckoned from left and top, so an odd size keeps its full width: centre
    // 10 and width 5 give 8 to 13.
    return CRect(centre.x - size.cx / 2, centre.y - size.cy / 2, centre.x - size.cx / 2 + size.cx,
                 centre.y - size.cy / 2 + size.cy);
}

void CurveEndBoxes::Clear()
{
    m_starts.clear();
    m_ends.clear();
}

void CurveEndBoxes::Rebuild(const PolyCurveObject* line, const CSize& size)
{
    Clear();
    if (!line)
        return;
    for (int c = 0; c < line->GetSubCurveCount(); ++c) {
        const V2DCurve& curve = line->GetSubCurve(c);
        if (curve.IsEmpty()) {
            // An empty curve still gets a blank pair, or the boxes of later curves would slip to
            // the wrong index.
            m_starts.emplace_back();
            m_ends.emplace_back();
            continue;
        }
        m_starts.push_back(BoxAround(curve.GetPoint(0), size));
        m_ends.push_back(BoxAround(curve.GetPoint(curve.GetPointCount() - 1), size));
    }
}

bool CurveEndBoxes::HitOpenEnd(const PolyCurveObject& line, const CPoint& point, int& end, int& curve) const
{
    end = curve = -1;
    // Both counts bound the loop, as the line may have gained or lost curves since Rebuild.
    for (int c = 0; c < line.GetSubCurveCount() && c < int(m_starts.size()); ++c) {
        if (line.GetSubCurve(c).IsClosed() || line.GetSubCurve(c).IsEmpty())
            continue;
        // The start is tested first, so it wins where the two boxes of one curve overlap.
        if (m_starts[std::size_t(c)].PtInRect(point)) {
            end = 0;
            curve = c;
        } else if (m_ends[std::size_t(c)].PtInRect(point)) {
            end = 1;
            curve = c;
        }
    }
    return curve >= 0;
}

bool CurveEndBoxes::InStartBox(int curve, const CPoint& point) const
{
    return curve >= 0 && curve < int(m_starts.size()) && m_starts[std::size_t(curve)].PtInRect(point);
}

bool CurveEndBoxes::InEndBox(int curve, const CPoint& point) const
{
    return curve >= 0 && curve < int(m_ends.size()) && m_ends[std::size_t(curve)].PtInRect(point);
}

void CurveEndBoxes::Draw(QPainter& painter, const V2DLtGeneral& toClient, const PolyCurveObject& line,
                         bool skipStart, bool skipEnd, bool withClosed) const
{
    // Width 0 is Qt's cosmetic pen, one pixel wide at any scale.
    painter.setPen(QPen(QColor(255, 0, 0), 0));
    painter.setBrush(Qt::NoBrush);
    auto draw = [&](const CRect& box) {
        QPolygonF polygon;
        // The corners are transformed one by one, so a rotated or skewed object shows slanted
        // boxes.
        for (const CPoint& corner : {CPoint(box.left, box.top), CPoint(box.right, box.top),
                                     CPoint(box.right, box.bottom), CPoint(box.left, box.bottom)}) {
            double x = corner.x, y = corner.y;
            toClient.ApplyTo(x, y);
            polygon << QPointF(x, y);
        }
        painter.drawPolygon(polygon);
    };
    for (std::size_t c = 0; c < m_starts.size() && int(c) < line.GetSubCurveCount(); ++c) {
        if (!withClosed && line.GetSubCurve(int(c)).IsClosed())
            continue;
        if (!skipStart)
            draw(m_starts[c]);
        if (!skipEnd)
            draw(m_ends[c]);
    }
}
