#include "platform/gdi/bitmaps/CMemoryBitmap.h"

#include <QPainter>

namespace VorelGDI {

CMemoryBitmap::CMemoryBitmap(const QImage& source, const CRect& rect)
{
    CRect bounds(0, 0, source.width(), source.height());
    m_clip.IntersectRect(rect, bounds);
    if (!m_clip.IsRectEmpty())
        m_image = source.copy(m_clip.left, m_clip.top, m_clip.Width(), m_clip.Height());
}

void CMemoryBitmap::CopyTo(QImage& target) const
{
    if (m_image.isNull() || m_clip.IsRectEmpty())
        return;
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(m_clip.left, m_clip.top), m_image, QRect(0, 0, m_clip.Width(), m_clip.Height()));
}

} // namespace VorelGDI
