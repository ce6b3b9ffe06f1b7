/*
 * Turns drawing calls made outside a paint into primitives on the view's XOR overlay. Shapes
 * arrive in paper units through RecordShape and are mapped to client pixels there; SmallEllipse
 * maps only its centre, and DrawFocusRect takes client pixels as they are. Each of them toggles
 * its primitive, so erasing needs the same geometry, colour and dotting again.
 */
#include "platform/ui/CRenderClientDC.h"

#include <QColor>

#include <algorithm>
#include <cmath>

#include "platform/ui/V2DScrollView32.h"
#include "platform/ui/XorOverlay.h"

namespace {

QColor FromColourWord(DWORD colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

} // namespace

CRenderClientDC::CRenderClientDC(V2DScrollView32& view)
    : CRenderContextStack(V2DScrollView32::kScreenDpi), m_view(view), m_overlay(view.GetXorOverlay())
{
    // Makes shapes reach RecordShape.
    SetRecordsShapes(true);
    const double scale = view.GetPixelsPerUnit();
    // Client is (paper - origin) * scale: at scale 2 and origin 10, paper 15 lands on pixel 10.
    // The view's scale and origin are read only here.
    SetViewTransform(
        V2DLtGeneral(scale, 0, 0, scale, -view.GetOriginX() * scale, -view.GetOriginY() * scale));
}

CRenderClientDC::~CRenderClientDC() = default;

void CRenderClientDC::DrawFocusRect(const CRect& client)
{
    QPainterPath path;
    // Right and bottom exclusive, as the rectangle's pixels.
    path.addRect(QRectF(client.left, client.top, client.Width() - 1, client.Height() - 1));
    m_overlay.Toggle(XorOverlay::Primitive{path, FromColourWord(m_colour), true});
}

void CRenderClientDC::SmallEllipse(const POINT& paper, int pixels)
{
    const V2DLtGeneral view = GetViewTransform();
    double x = paper.x, y = paper.y;
    view.ApplyTo(x, y);
    // The overlay strokes its primitives: the disc is its pixel rows.
    const double cx = std::floor(x), cy = std::floor(y);
    const double radius = pixels / 2.0;
    QPainterPath path;
    // For 5 pixels the rows run from -2 to 2 with half widths 1, 2, 2, 2, 1.
    for (int row = -pixels / 2; row <= pixels / 2; ++row) {
        const double half = std::floor(std::sqrt(std::max(0.0, radius * radius - row * row)));
        path.moveTo(cx - half, cy + row);
        path.lineTo(cx + half, cy + row);
    }
    m_overlay.Toggle(XorOverlay::Primitive{path, FromColourWord(m_colour), false});
}

void CRenderClientDC::RecordShape(const QPainterPath& world, bool)
{
    const V2DLtGeneral view = GetViewTransform();
    const QTransform toClient(view.GetM11(), view.GetM12(), view.GetM21(), view.GetM22(), view.GetDx(),
                              view.GetDy());
    m_overlay.Toggle(XorOverlay::Primitive{toClient.map(world), FromColourWord(m_colour), m_bDotted});
}
