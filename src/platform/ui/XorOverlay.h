#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRect>

#include <functional>
#include <vector>

class QPainter;

// Feedback drawn over a window in "not XOR" mode without touching the
// window's cached picture: the primitives are kept here and laid over each
// paint. Drawing a primitive that is already shown takes it away again, as
// XOR-ing it twice would, and asks for that area to be painted.
class XorOverlay
{
public:
    struct Primitive
    {
        // In client pixels.
        QPainterPath path;
        QColor colour;
        // Dotted (focus rectangles) rather than solid.
        bool dotted = false;
        bool operator==(const Primitive& other) const
        {
            return path == other.path && colour == other.colour && dotted == other.dotted;
        }
    };

    // Told the client area to paint again after a change.
    void SetUpdateRequest(std::function<void(const QRect&)> request) { m_request = std::move(request); }

    // Shows the primitive, or takes it away when it is shown already.
    void Toggle(const Primitive& primitive);
    void Clear();
    bool IsEmpty() const { return m_primitives.empty(); }
    const std::vector<Primitive>& GetPrimitives() const { return m_primitives; }

    // Lays the primitives over what the painter painted.
    void Compose(QPainter& painter) const;

private:
    void RequestUpdate(const Primitive& primitive) const;

    std::vector<Primitive> m_primitives;
    // Each primitive's path box, kept beside it: a drag of many objects
    // toggles thousands of outlines, and boxes rule out most at once.
    std::vector<QRectF> m_boxes;
    std::function<void(const QRect&)> m_request;
};
