/*
 * Converts between a point in the light's rectangle and the light's two angles in degrees, and
 * draws the light on the screen bitmap. SetFromPoint and GetHandlePoint are inverses over the same
 * circle, whose radius is half the rectangle's shorter side, so a change to the formula in one
 * needs the matching change in the other. Draw takes the marker from GetHandlePoint in paper units
 * and maps it to pixels, while the ball is sized from the rectangle after mapping.
 */
#include "ui/CMtLight.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/ModelServices.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContext.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/threed/BaseEffects.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRadiansPerDegree = 0.017453292519943295;

int ReadQuality(bool printing)
{
    // The quality stays 1 when there is no attributes manager to ask.
    int value = 1;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(printing ? u"Print Renderer" : u"Screen Renderer"), value);
    return value;
}

} // namespace

void CMtLight::SetFromPoint(int x, int y)
{
    const double r = std::min(m_rect.Width(), m_rect.Height()) / 2.0;
    // An empty rectangle leaves both angles as they were and avoids a division by zero.
    if (r <= 0)
        return;
    const CPoint mid = m_rect.CenterPoint();
    double dx = (x - mid.x) / r, dy = (y - mid.y) / r;
    double d = std::sqrt(dx * dx + dy * dy);
    // A point beyond the rim is pulled back along its own direction, which also keeps d within the
    // domain of acos.
    if (d > 1) {
        dx /= d;
        dy /= d;
        d = 1;
    }
    // The distance from the centre is the cosine of the elevation. In a 100 by 100 rectangle
    // centred on (50, 50), the point (75, 50) has d = 0.5, so elevation 60 and azimuth 90.
    m_elevation = std::acos(d) * 180 / kPi;
    // 0.0 - dy: straight above or at the centre is 0, never -0's 180.
    m_azimuth = std::atan2(dx, 0.0 - dy) * 180 / kPi;
}

CPoint CMtLight::GetHandlePoint() const
{
    if (!m_bShown)
        return CPoint(INT_MAX, INT_MAX);
    const double s = std::min(m_rect.Width(), m_rect.Height());
    const double a = m_azimuth * kRadiansPerDegree, e = m_elevation * kRadiansPerDegree;
    // Undoes SetFromPoint: with side 100 and elevation 60 the distance is 100 * 0.5 * 0.5 = 25.
    const double distance = s * 0.5 * std::cos(e);
    const CPoint mid = m_rect.CenterPoint();
    return CPoint(LONG(std::lround(mid.x + distance * std::sin(a))), LONG(std::lround(mid.y - distance * std::cos(a))));
}

void CMtLight::Draw(VorelGDI::CRenderContextStack& context, const V2DLtGeneral& paperToDevice) const
{
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&context);
    if (!m_bShown || !screen || !screen->GetBitmap() || m_rect.IsRectEmpty())
        return;
    RECT mapped = m_rect;
    paperToDevice.ApplyTo(mapped);
    CRect device(mapped);
    // The mapping may swap the corners, and the side below needs a positive width and height.
    device.NormalizeRect();
    const int side = std::min(device.Width(), device.Height());
    if (side < 1)
        return;
    const CPoint mid = device.CenterPoint();
    const QRect square(mid.x - side / 2, mid.y - side / 2, side, side);
    // The context's own painting ends first, because Qt allows one active painter at a time on an
    // image.
    context.EndPainting();
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    if (m_pEffect) {
        const bool printing = context.GetDrawMode() == VorelGDI::CRenderContext::DrawModePrint;
        QImage ball = m_pEffect->DrawPreview(side, ReadQuality(printing), m_nLight);
        if (!ball.isNull()) {
            // Screened over the drawing: black leaves it as it is, so the
            // object shows through wherever the light gives nothing.
            painter.setCompositionMode(QPainter::CompositionMode_Screen);
            painter.drawImage(square.topLeft(), ball);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }
    // The hidden case has returned above, so this is a real point and not the INT_MAX pair.
    const CPoint handle = GetHandlePoint();
    double hx = handle.x, hy = handle.y;
    paperToDevice.ApplyTo(hx, hy);
    // An outline covers one pixel more than its rectangle's size, hence the minus 1: 7 pixels run
    // from 3 before the point to 3 after it.
    const QRect marker(int(std::lround(hx)) - kMarkerPixels / 2, int(std::lround(hy)) - kMarkerPixels / 2,
                       kMarkerPixels - 1, kMarkerPixels - 1);
    // Under XOR the white fill inverts the pixels beneath, while the black outline leaves them
    // unchanged.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(marker);
}
