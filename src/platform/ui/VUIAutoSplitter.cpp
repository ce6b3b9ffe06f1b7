/*
 * Turns left-button drags on a thin bar into pixel distances along one axis. A press records the
 * reference point inside the bar, each move measures from it, and the release ends the drag.
 * Unless the bar is in feedback-only mode it moves itself before Moved is emitted, so a receiver
 * then sees it at its new place.
 */
#include "platform/ui/VUIAutoSplitter.h"

#include <QMouseEvent>
#include <QPainter>

VUIAutoSplitter::VUIAutoSplitter(Qt::Orientation orientation, UINT commandId, QWidget* parent)
    : QWidget(parent), m_nOrientation(orientation), m_nCommandId(commandId)
{
    setObjectName(QString::number(commandId));
    setCursor(orientation == Qt::Horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
}

VUIAutoSplitter::~VUIAutoSplitter() = default;

// A horizontal bar is dragged up and down, so its distances are taken from y; a vertical one uses
// x.
int VUIAutoSplitter::Along(const QPoint& point) const
{
    return m_nOrientation == Qt::Horizontal ? point.y() : point.x();
}

void VUIAutoSplitter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Light));
    if (m_nOrientation == Qt::Horizontal)
        painter.drawLine(area.topLeft(), area.topRight());
    else
        painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(palette().color(QPalette::Mid));
    if (m_nOrientation == Qt::Horizontal)
        painter.drawLine(area.bottomLeft(), area.bottomRight());
    else
        painter.drawLine(area.topRight(), area.bottomRight());
}

void VUIAutoSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bDragging = true;
    m_nPress = Along(event->position().toPoint());
    m_nDiff = 0;
}

void VUIAutoSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging)
        return;
    // Measured inside the bar, so that an owner that moves the bar by the
    // distance makes the next move's distance start from zero again.
    m_nDiff = Along(event->position().toPoint()) - m_nPress;
    if (m_nDiff == 0)
        return;
    if (!m_bFeedbackOnly) {
        if (m_nOrientation == Qt::Horizontal)
            move(x(), y() + m_nDiff);
        else
            move(x() + m_nDiff, y());
    }
    // With a press at 3 and the pointer now at 8 this sends 5; once the bar has moved by 5, the
    // same pointer reads 3 again and nothing is sent.
    emit Moved(m_nCommandId, m_nDiff);
}

void VUIAutoSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bDragging = false;
    m_nDiff = 0;
}
