#include "platform/ui/CRenderClientDC.h"

#include <QColor>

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
    SetRecordsShapes(true);
    const double scale = view.GetPixelsPerUnit();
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

void CRenderClientDC::RecordShape(const QPainterPath& world, bool)
{
    const V2DLtGeneral view = GetViewTransform();
    const QTransform toClient(view.GetM11(), view.GetM12(), view.GetM21(), view.GetM22(), view.GetDx(),
                              view.GetDy());
    m_overlay.Toggle(XorOverlay::Primitive{toClient.map(world), FromColourWord(m_colour), false});
}
