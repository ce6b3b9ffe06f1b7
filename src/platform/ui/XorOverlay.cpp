#include "platform/ui/XorOverlay.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

QPen OverlayPen(const XorOverlay::Primitive& primitive)
{
    QPen pen(primitive.colour, 0);
    pen.setCosmetic(true);
    if (primitive.dotted)
        pen.setDashPattern({1, 1});
    return pen;
}

// Paths that compare equal have boxes far closer than this: their points
// differ by a fuzz Qt scales down from the path's size.
double BoxTolerance(const QRectF& box)
{
    return 1e-6 * (1.0 + std::max({std::abs(box.left()), std::abs(box.right()), std::abs(box.top()),
                                   std::abs(box.bottom())}));
}

bool CloseBoxes(const QRectF& a, const QRectF& b, double tolerance)
{
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance && std::abs(a.bottom() - b.bottom()) <= tolerance;
}

} // namespace

void XorOverlay::Toggle(const Primitive& primitive)
{
    const QRectF box = primitive.path.boundingRect();
    const double tolerance = BoxTolerance(box);
    std::size_t shown = 0;
    for (; shown < m_primitives.size(); ++shown)
        if (CloseBoxes(m_boxes[shown], box, tolerance) && m_primitives[shown] == primitive)
            break;
    if (shown < m_primitives.size()) {
        m_primitives.erase(m_primitives.begin() + std::ptrdiff_t(shown));
        m_boxes.erase(m_boxes.begin() + std::ptrdiff_t(shown));
    } else {
        m_primitives.push_back(primitive);
        m_boxes.push_back(box);
    }
    RequestUpdate(primitive);
}

void XorOverlay::Clear()
{
    for (const Primitive& primitive : m_primitives)
        RequestUpdate(primitive);
    m_primitives.clear();
    m_boxes.clear();
}

void XorOverlay::Compose(QPainter& painter) const
{
    if (m_primitives.empty())
        return;
    painter.save();
    // Exact pixels: XOR of a blended edge would not come back.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setBrush(Qt::NoBrush);
    for (const Primitive& primitive : m_primitives) {
        painter.setPen(OverlayPen(primitive));
        painter.drawPath(primitive.path);
    }
    painter.restore();
}

void XorOverlay::RequestUpdate(const Primitive& primitive) const
{
    if (m_request)
        m_request(primitive.path.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2));
}
