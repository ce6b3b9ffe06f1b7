/*
 * Draws a round dial with a hand and turns left-button presses, moves and releases into an angle.
 * Each handled mouse event runs through AngleAt and SetAngle, then emits a signal carrying the
 * stored angle. A left press opens the drag and a left release ends it; moves outside a drag are
 * ignored.
 */
#include "platform/ui/units/VUIPopupAngleCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

#include "platform/ui/commandbars/PlaceholderControl.h"

namespace {

// Brings an angle into 0 up to, not including, 360: 725 becomes 5, and -90 becomes 270.
double Normalised(double degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0)
        angle += 360.0;
    // Adding 360 to a tiny negative such as -1e-20 rounds to exactly 360, which would break the
    // range.
    return angle >= 360.0 ? 0.0 : angle;
}

} // namespace

VUIPopupAngleCtrl::VUIPopupAngleCtrl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

bool VUIPopupAngleCtrl::CreateFromStatic(UINT id, QWidget* parent)
{
    return ReplacePlaceholder(*this, parent, id);
}

void VUIPopupAngleCtrl::SetAngle(double degrees)
{
    const double angle = Normalised(degrees);
    // Both sides are normalised, so setting 360 on a dial at 0 repaints nothing. No signal is sent
    // from here; only the mouse handlers emit.
    if (angle == m_dAngle)
        return;
    m_dAngle = angle;
    update();
}

double VUIPopupAngleCtrl::AngleAt(const QPointF& point) const
{
    const QPointF centre = QRectF(rect()).center();
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    if (dx == 0 && dy == 0)
        return 0;
    // Widget y grows downwards, so atan2 runs clockwise: straight below gives 90, straight above
    // gives -90 and so 270.
    return Normalised(std::atan2(dy, dx) * 180.0 / std::numbers::pi);
}

void VUIPopupAngleCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const double side = std::max(1, std::min(width(), height()) - 2);
    const QRectF dial(QRectF(rect()).center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.setPen(colours.color(group, QPalette::Dark));
    painter.setBrush(colours.color(group, QPalette::Base));
    painter.drawEllipse(dial);
    const double radians = m_dAngle * std::numbers::pi / 180.0;
    const QPointF centre = dial.center();
    const QPointF tip = centre + QPointF(std::cos(radians), std::sin(radians)) * (side / 2 - 1);
    painter.setPen(QPen(colours.color(group, QPalette::Text), 1.5));
    painter.drawLine(centre, tip);
    painter.setBrush(colours.color(group, QPalette::Text));
    painter.drawEllipse(centre, 1.5, 1.5);
}

void VUIPopupAngleCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_bDragging = true;
    SetAngle(AngleAt(event->position()));
    emit angleTracked(m_dAngle);
}

void VUIPopupAngleCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging)
        return;
    SetAngle(AngleAt(event->position()));
    emit angleTracked(m_dAngle);
}

void VUIPopupAngleCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_bDragging)
        return;
    // Cleared before the signal, so a slot that asks IsDragging gets false.
    m_bDragging = false;
    SetAngle(AngleAt(event->position()));
    emit angleChosen(m_dAngle);
}
