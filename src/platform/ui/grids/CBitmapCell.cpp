/*
 * Paints a stored picture centred in the rectangle it is given, shrinking it when it is too large
 * and enlarging it only if asked.
 */
#include "platform/ui/grids/CBitmapCell.h"

#include <QPainter>

namespace VorelUiGdi {

CBitmapCell::CBitmapCell(bool scaleUp, bool frame) : m_bScaleUp(scaleUp), m_bFrame(frame) {}

CBitmapCell::~CBitmapCell() = default;

void CBitmapCell::SetBitmap(const QImage& picture)
{
    m_bitmap = picture;
}

void CBitmapCell::DrawPicture(QPainter& painter, const QRect& pictureRect)
{
    if (m_bitmap.isNull() || pictureRect.isEmpty())
        return;
    QSize size = m_bitmap.size();
    // Either side being too long is enough to shrink it: 200 by 100 in a 50 by 50 cell becomes 50
    // by 25.
    if (m_bScaleUp || size.width() > pictureRect.width() || size.height() > pictureRect.height())
        size.scale(pictureRect.size(), Qt::KeepAspectRatio);
    QRect place(QPoint(0, 0), size);
    place.moveCenter(pictureRect.center());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, m_bitmap);
    if (m_bFrame) {
        painter.setPen(QColor(128, 128, 128));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so it is
        // drawn smaller to stay on the picture.
        painter.drawRect(place.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

} // namespace VorelUiGdi
