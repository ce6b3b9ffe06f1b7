#include "platform/ui/XorOverlay.h"

#include <QPainter>

#include <algorithm>

namespace {

QPen OverlayPen(const XorOverlay::Primitive& primitive)
{
    QPen pen(primitive.colour, 0);
    pen.setCosmetic(true);
    if (primitive.dotted)
        pen.setDashPattern({1, 1});
    return pen;
}

} // namespace

void XorOverlay::Toggle(const Primitive& primitive)
{
    const auto shown = std::find(m_primitives.begin(), m_primitives.end(), primitive);
    if (shown != m_primitives.end())
        m_primitives.erase(shown);
    else
        m_primitives.push_back(primitive);
    RequestUpdate(primitive);
}

void XorOverlay::Clear()
{
    for (const Primitive& primitive : m_primitives)
        RequestUpdate(primitive);
    m_primitives.clear();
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
