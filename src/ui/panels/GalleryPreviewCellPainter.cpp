/*
 * Paints one gallery cell from the outside in, each fill covering the middle of the one before.
 */
#include "ui/panels/GalleryPreviewCellPainter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

namespace GalleryPreviewCellPainter {

void Paint(QPainter& painter, const QRect& cellRect, bool selected, const QImage& picture)
{
    painter.fillRect(cellRect, QApplication::palette().color(QPalette::Active, QPalette::Button));
    const QRect inner = cellRect.adjusted(4, 4, -4, -4);
    painter.fillRect(inner, selected ? QColor(0, 0, 128) : QColor(Qt::white));
    // A 100 by 80 cell leaves 86 by 66 for the picture; at 14 pixels or less either way nothing is
    // left.
    const QRect place = inner.adjusted(3, 3, -3, -3);
    if (picture.isNull() || place.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, picture);
}

} // namespace GalleryPreviewCellPainter
