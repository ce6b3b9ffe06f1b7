/*
 * Keeps a list of outlines and lays them over each paint by not-XOR. Toggle adds an outline or
 * removes an equal one, then asks for its area to be painted again; the pixels themselves change
 * only in Compose. m_primitives and m_boxes are matched by index, so both must change together.
 */
#include "platform/ui/XorOverlay.h"

#include "platform/ui/XorFromCoverage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

QPen OverlayPen(const XorOverlay::Primitive& primitive)
{
    // Width 0 and cosmetic keep the line one pixel wide under any transform; the dashes are one
    // pixel on, one off.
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
    // Grows with the largest coordinate: a box reaching 999 gets 1e-6 * 1000 = 0.001. Too small a
    // value would miss an equal path, and Toggle would add it a second time.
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
    // The cheap box test comes first, so paths are compared point by point only when their boxes
    // nearly coincide.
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
    // The areas are taken from the list, so they are requested before it is emptied.
    for (const Primitive& primitive : m_primitives)
        RequestUpdate(primitive);
    m_primitives.clear();
    m_boxes.clear();
}

void XorOverlay::Compose(QPainter& painter) const
{
    if (m_primitives.empty())
        return;
    // Exact pixels: XOR of a blended edge would not come back.
    const auto draw = [](QPainter& on, const Primitive& primitive) {
        on.setRenderHint(QPainter::Antialiasing, false);
        on.setBrush(Qt::NoBrush);
        on.setPen(OverlayPen(primitive));
        on.drawPath(primitive.path);
    };
    for (std::size_t i = 0; i < m_primitives.size(); ++i) {
        // Both helpers return false with nothing painted, so the slower drawing below cannot XOR
        // the same outline twice and cancel it.
        const Primitive& primitive = m_primitives[i];
        // Qt raster-ops a path pixel by pixel, many times slower than it
        // draws one.
        if (primitive.dotted ? XorFromCoverage::Paint(painter, m_boxes[i].toAlignedRect().adjusted(-2, -2, 2, 2),
                                                      primitive.colour.rgb(),
                                                      [&](QPainter& on) { draw(on, primitive); })
                             : XorFromCoverage::PaintStrokes(painter, primitive.path, OverlayPen(primitive)))
            continue;
        // Saved so that the composition mode, pen and brush do not leak into the next outline or
        // the caller's drawing.
        painter.save();
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        draw(painter, primitive);
        painter.restore();
    }
}

void XorOverlay::RequestUpdate(const Primitive& primitive) const
{
    // The path's box leaves out the pen: a path from 10 to 20 aligns to pixels 10 to 19, yet its
    // stroke can touch 20. The margin widens that to 8 to 21.
    if (m_request)
        m_request(primitive.path.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2));
}
