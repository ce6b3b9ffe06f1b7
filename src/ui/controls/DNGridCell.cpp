/*
 * Gives derived cells static painting helpers that save and restore the painter, so the caller's
 * pen and brush survive.
 */
#include "ui/controls/DNGridCell.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

DNGridCell::DNGridCell(VorelUiGdi::CGridCtrl* owner, bool canDrag, bool tracksHot)
    : CGridCell(owner, canDrag, tracksHot)
{
}

DNGridCell::~DNGridCell() = default;

void DNGridCell::DrawOutline(QPainter& painter, const QColor& colour, int left, int top, int right, int bottom)
{
    painter.save();
    // Width 0 is Qt's cosmetic pen, one pixel wide whatever the painter's scale.
    painter.setPen(QPen(colour, 0));
    painter.drawLine(left, top, right, top);
    painter.drawLine(right, top, right, bottom);
    painter.drawLine(right, bottom, left, bottom);
    painter.drawLine(left, bottom, left, top);
    painter.restore();
}

void DNGridCell::DrawRect(QPainter& painter, const QRect& rect, const QBrush* brush, const QPen* pen)
{
    painter.save();
    if (brush)
        painter.fillRect(rect, *brush);
    if (pen) {
        painter.setPen(*pen);
        painter.setBrush(Qt::NoBrush);
        // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and
        // height, so 10 by 10 is passed as 9 by 9.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}
