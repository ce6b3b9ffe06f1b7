/*
 * Paints a hue ring with a triangle inside it and turns mouse drags into hue, saturation and
 * lightness. The radii and TriangleCorners derive the geometry from the widget's size and current
 * hue on each call, so drawing and mouse handling share one layout. A left press decides which
 * part is being dragged, TrackTo turns each pointer position into a colour until the release, and
 * colourNotify follows each change. GetTrianglePoint and the triangle branch of TrackTo are
 * inverses and must be changed together.
 */
#include "platform/ui/swatches/ColourTriangleCtrl.h"

#include <QConicalGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gdi/colour/CColour.h"
#include "platform/kernel/ColourSpaces.h"

namespace VorelUiGdi {

namespace {

QColor ToQColor(DWORD rgb)
{
    return QColor(VorelGDI::GetRedOf(rgb), VorelGDI::GetGreenOf(rgb), VorelGDI::GetBlueOf(rgb));
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

ColourTriangleCtrl::ColourTriangleCtrl(bool, QWidget* parent) : QWidget(parent)
{
    setMinimumSize(60, 60);
}

int ColourTriangleCtrl::GetOuterRadius() const
{
    // Leaves 2 pixels free at the widget's edge, and never falls below 1. A 60 by 60 widget gives
    // 60 / 2 - 2 = 28.
    return std::max(1, std::min(width(), height()) / 2 - 2);
}

int ColourTriangleCtrl::GetInnerRadius() const
{
    // The ring takes a quarter of the outer radius, rounded down: for 28 it is 7 wide and the
    // inner radius is 21.
    return GetOuterRadius() - GetOuterRadius() / 4;
}

QPoint ColourTriangleCtrl::GetCentre() const
{
    return QPoint(width() / 2, height() / 2);
}

QPoint ColourTriangleCtrl::GetPointOfAngle(double angle, int radius) const
{
    const QPoint centre = GetCentre();
    // Widget y grows downwards, so the sine is subtracted to make angles run counter-clockwise.
    return QPoint(centre.x() + int(std::lround(radius * std::cos(Radians(angle)))),
                  centre.y() - int(std::lround(radius * std::sin(Radians(angle)))));
}

void ColourTriangleCtrl::TriangleCorners(QPointF& pure, QPointF& white, QPointF& black) const
{
    // Two pixels less than the inner radius, so the corners stay clear of the ring.
    const int r = GetInnerRadius() - 2;
    // The pure corner points at the ring's handle, so the whole triangle turns with the hue; white
    // and black follow at 120 degree steps.
    const double a = GetH() + 90;
    const QPointF centre = GetCentre();
    const auto at = [&](double degrees) {
        return QPointF(centre.x() + r * std::cos(Radians(degrees)), centre.y() - r * std::sin(Radians(degrees)));
    };
    pure = at(a);
    white = at(a + 120);
    black = at(a + 240);
}

QPoint ColourTriangleCtrl::GetTrianglePoint() const
{
    // In HSL a colour is chroma parts of the pure hue, m parts of white and
    // the rest black: those are its weights in the triangle.
    const double chroma = (1 - std::abs(2 * GetL() - 1)) * GetS();
    // With S = 0.5 and L = 0.5, chroma is 0.5, m is 0.25 and black gets the remaining 0.25. With L
    // = 1, chroma is 0 and m is 1, which is the white corner itself.
    const double m = GetL() - chroma / 2;
    QPointF pure, white, black;
    TriangleCorners(pure, white, black);
    const QPointF point = pure * chroma + white * m + black * (1 - chroma - m);
    return point.toPoint();
}

void ColourTriangleCtrl::OnDraw(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPoint centre = GetCentre();
    const int outer = GetOuterRadius();
    const int inner = GetInnerRadius();

    // Starting at 90 degrees puts hue 0 at the top, matching the + 90 used for the handle.
    QConicalGradient ring(centre, 90);
    for (int hue = 0; hue <= 360; hue += 30)
        ring.setColorAt(hue / 360.0, ToQColor(Kernel::HSLToRGB(hue, 1, 0.5)));
    // The path's default odd-even fill leaves the inner ellipse empty, so only the band is
    // coloured.
    QPainterPath band;
    band.addEllipse(QPointF(centre), outer, outer);
    band.addEllipse(QPointF(centre), inner, inner);
    painter.fillPath(band, isEnabled() ? QBrush(ring) : QBrush(Qt::lightGray));

    QPointF pure, white, black;
    TriangleCorners(pure, white, black);
    QPainterPath triangle;
    triangle.moveTo(pure);
    triangle.lineTo(white);
    triangle.lineTo(black);
    triangle.closeSubpath();
    // Black at the base, the pure hue and white blended over it.
    painter.fillPath(triangle, Qt::black);
    QLinearGradient toWhite(black, (pure + white) / 2);
    toWhite.setColorAt(0, QColor(0, 0, 0, 0));
    toWhite.setColorAt(1, QColor(255, 255, 255));
    QLinearGradient toPure(white, pure);
    toPure.setColorAt(0, QColor(255, 255, 255, 0));
    toPure.setColorAt(1, isEnabled() ? ToQColor(Kernel::HSLToRGB(GetH(), 1, 0.5)) : QColor(Qt::gray));
    painter.fillPath(triangle, toWhite);
    painter.fillPath(triangle, toPure);

    // The selection handles: on the ring at the hue, in the triangle.
    const int size = m_nHandleSize;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    // Half the ring's width in from its outer edge: 28 - 7 / 2 = 25 in whole pixels.
    const QPoint onRing = GetPointOfAngle(GetH() + 90, outer - (outer / 4) / 2);
    painter.drawEllipse(onRing, size, size);
    painter.setPen(QPen(GetL() > 0.5 ? Qt::black : Qt::white, 1));
    painter.drawEllipse(GetTrianglePoint(), size, size);
}

void ColourTriangleCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnDraw(painter);
}

void ColourTriangleCtrl::TrackTo(const QPoint& at)
{
    const QPointF centre = GetCentre();
    if (m_tracking == Tracking::Ring) {
        const double angle = std::atan2(-(at.y() - centre.y()), at.x() - centre.x()) * 180 / std::numbers::pi;
        // The angle lies within -180 to 180, so adding 720 keeps the value positive and fmod gives
        // a hue from 0 up to 360. A point straight right of the centre has angle 0 and gives 630
        // mod 360 = 270.
        double hue = std::fmod(angle - 90 + 720, 360);
        SetH(hue);
    } else if (m_tracking == Tracking::Triangle) {
        QPointF pure, white, black;
        TriangleCorners(pure, white, black);
        // Barycentric weights of the point, kept inside the triangle.
        const QPointF p = at;
        const double det = (white.y() - black.y()) * (pure.x() - black.x()) + (black.x() - white.x()) * (pure.y() - black.y());
        // A collapsed triangle has no weights to divide out; the colour stays and nothing is
        // emitted.
        if (std::abs(det) < 1e-9)
            return;
        double wc = ((white.y() - black.y()) * (p.x() - black.x()) + (black.x() - white.x()) * (p.y() - black.y())) / det;
        double ww = ((black.y() - pure.y()) * (p.x() - black.x()) + (pure.x() - black.x()) * (p.y() - black.y())) / det;
        wc = std::clamp(wc, 0.0, 1.0);
        // The pure weight is clamped first and white gets at most what is left, so black's share
        // can't go negative when the pointer is outside.
        ww = std::clamp(ww, 0.0, 1.0 - wc);
        const double lightness = ww + wc / 2;
        const double span = 1 - std::abs(2 * lightness - 1);
        // Span is the largest chroma possible at this lightness. Weights 0.5 pure and 0.25 white
        // give lightness 0.5, span 1 and saturation 0.5. At the white and black corners span is 0,
        // so saturation is set to 0 instead of dividing.
        const double saturation = span > 1e-9 ? std::clamp(wc / span, 0.0, 1.0) : 0.0;
        SetHSLValues(GetH(), saturation, lightness);
    } else {
        return;
    }
    // Emitted after the colour is set, so a receiver that asks the control reads the new values.
    emit colourNotify(m_nId, kColourChangedCode);
}

void ColourTriangleCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || IsDisabled())
        return;
    const QPoint at = event->position().toPoint();
    const QPoint d = at - GetCentre();
    const double distance = std::hypot(d.x(), d.y());
    // The part is chosen once, at the press, so a drag begun on the ring keeps turning the hue
    // after the pointer leaves it.
    m_tracking = distance >= GetInnerRadius() && distance <= GetOuterRadius() + 2 ? Tracking::Ring : Tracking::Triangle;
    TrackTo(at);
}

void ColourTriangleCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_tracking != Tracking::None)
        TrackTo(event->position().toPoint());
}

void ColourTriangleCtrl::mouseReleaseEvent(QMouseEvent*)
{
    m_tracking = Tracking::None;
}

} // namespace VorelUiGdi
