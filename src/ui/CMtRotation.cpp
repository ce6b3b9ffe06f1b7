/*
 * Turns a pointer drag into rotation angles about three axes and draws the circle and grips that
 * start it. Init lays out the square and its grips, HitTest picks the mode and records the start,
 * and Drag then works out the turns from both. Each Drag measures from the recorded start instead
 * of adding to the last result, so the caller must not sum the turns of successive calls. Hit
 * testing works in paper units and drawing in device pixels.
 */
#include "ui/CMtRotation.h"

#include <QCursor>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The grip is a square, not a disc, and its edges count as hits.
bool InGrip(const CPoint& grip, double half, int x, int y)
{
    return std::abs(x - grip.x) <= half && std::abs(y - grip.y) <= half;
}

} // namespace

void CMtRotation::Init(const CRect& rect)
{
    CRect box(rect);
    box.NormalizeRect();
    const int side = std::min(box.Width(), box.Height());
    const CPoint mid = box.CenterPoint();
    // The far edges are the near ones plus the side, so an odd side keeps its full length: side 5
    // about 10 runs from 8 to 13.
    m_rect = CRect(mid.x - side / 2, mid.y - side / 2, mid.x - side / 2 + side, mid.y - side / 2 + side);
    const CPoint centre = m_rect.CenterPoint();
    const int r = side / 2;
    m_top = CPoint(centre.x, centre.y - r);
    m_bottom = CPoint(centre.x, centre.y + r);
    m_left = CPoint(centre.x - r, centre.y);
    m_right = CPoint(centre.x + r, centre.y);
}

bool CMtRotation::HitTest(double paperPerPixel, int x, int y, bool allowFree)
{
    // Scaled so that a grip stays 6 screen pixels wide at any zoom: at 10 paper units per pixel,
    // half is 30.
    const double half = kGripPixels * paperPerPixel / 2;
    int mode = -1;
    // Grips are tested before the rim because they sit on it and would otherwise be taken for it.
    if (InGrip(m_top, half, x, y) || InGrip(m_bottom, half, x, y)) {
        mode = ModeHorizontalAxis;
    } else if (InGrip(m_left, half, x, y) || InGrip(m_right, half, x, y)) {
        mode = ModeVerticalAxis;
    } else {
        const CPoint mid = GetCentre();
        const double d = std::hypot(double(x) - mid.x, double(y) - mid.y);
        // The rim is a band of less than one pixel to either side of the circle.
        if (std::abs(d - GetRadius()) < paperPerPixel)
            mode = ModeViewAxis;
        else if (allowFree && d < GetRadius())
            mode = ModeFree;
    }
    // The mode is held in a local until here, so a miss keeps the previous mode and drag start.
    if (mode < 0)
        return false;
    m_nMode = mode;
    m_dragStart = CPoint(x, y);
    return true;
}

int CMtRotation::GetCursorId() const
{
    switch (m_nMode) {
    case ModeHorizontalAxis:
        return 17051;
    case ModeVerticalAxis:
        return 17052;
    case ModeViewAxis:
        return 17053;
    // Covers ModeFree and any other value given to SetMode.
    default:
        return 17050;
    }
}

QCursor CMtRotation::GetCursor() const
{
    return CXTPCursorManager::LoadCursorW(UINT(GetCursorId()));
}

void CMtRotation::Drag(int x, int y)
{
    // The floor of 1 avoids dividing by zero, and the double type keeps the divisions below from
    // being cut to whole numbers.
    const double w = std::max(1, m_rect.Width()), h = std::max(1, m_rect.Height());
    const CPoint mid = GetCentre();
    // Each mode sets just its own turns, so those left by an earlier mode must be cleared.
    m_turnX = m_turnY = m_turnZ = 0;
    switch (m_nMode) {
    case ModeHorizontalAxis:
        // A drag over the full height is half a turn; 50 units of 200 give a quarter of pi.
        m_turnX = (y - m_dragStart.y) / h * kPi;
        break;
    case ModeVerticalAxis:
        m_turnY = (x - m_dragStart.x) / w * kPi;
        break;
    case ModeViewAxis:
        // The angle swept about the centre: from 100 to the right of it to 100 further along y
        // gives 0 - pi/2. The difference is not wrapped, so it can be a whole turn away from the
        // shorter sweep.
        m_turnZ = std::atan2(double(x) - mid.x, double(y) - mid.y) -
                  std::atan2(double(m_dragStart.x) - mid.x, double(m_dragStart.y) - mid.y);
        break;
    default:
        m_turnY = (x - m_dragStart.x) / w * kPi;
        m_turnX = (y - m_dragStart.y) / h * kPi;
        break;
    }
}

void CMtRotation::Draw(VorelGDI::CRenderContextStack& context, const V2DLtGeneral& paperToDevice) const
{
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&context);
    if (!screen || !screen->GetBitmap() || m_rect.IsRectEmpty())
        return;
    context.EndPainting();
    const auto device = [&paperToDevice](const CPoint& p) {
        double x = p.x, y = p.y;
        paperToDevice.ApplyTo(x, y);
        return QPoint(int(std::lround(x)), int(std::lround(y)));
    };
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    const QColor red(255, 0, 0);
    const QPoint centre = device(GetCentre());
    const QPoint rim = device(m_right);
    // The radius is measured between two mapped points, so it follows the scale of the transform.
    const int radius = int(std::lround(std::hypot(double(rim.x() - centre.x()), double(rim.y() - centre.y()))));
    painter.setPen(QPen(red, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    const auto grip = [&](const CPoint& at, int width, int height) {
        const QPoint c = device(at);
        // The outline adds one pixel to each dimension, so the box covers exactly width by height
        // pixels.
        const QRect box(c.x() - width / 2, c.y() - height / 2, width - 1, height - 1);
        painter.setBrush(Qt::white);
        painter.drawRect(box);
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
    };
    grip(m_top, 7, 9);
    grip(m_bottom, 7, 9);
    grip(m_left, 9, 7);
    grip(m_right, 9, 7);
}
