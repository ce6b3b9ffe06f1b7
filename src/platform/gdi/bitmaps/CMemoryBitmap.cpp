/*
 * Saves a rectangle of an image and later writes it back to the same place. Take stores the
 * clipped rectangle and its pixels, and CopyTo uses both; each tries the row copy of CopyPixels
 * first and falls back to Qt.
 */
#include "platform/gdi/bitmaps/CMemoryBitmap.h"

#include <QPainter>

#include <cstring>

namespace VorelGDI {

CMemoryBitmap::CMemoryBitmap(const QImage& source, const CRect& rect)
{
    Take(source, rect);
}

void CMemoryBitmap::Take(const QImage& source, const CRect& rect)
{
    // For a 100 x 80 source, a rectangle from (90, 70) to (120, 100) is cut to 10 x 10. An empty
    // result keeps the old pixels, but CopyTo then does nothing.
    m_clip.IntersectRect(rect, CRect(0, 0, source.width(), source.height()));
    if (m_clip.IsRectEmpty())
        return;
    const QRect area(m_clip.left, m_clip.top, m_clip.Width(), m_clip.Height());
    if (m_image.format() == source.format() && m_image.width() >= area.width() && m_image.height() >= area.height() &&
        CopyPixels(source, area, m_image, QPoint(0, 0)))
        return;
    m_image = source.copy(area);
}

void CMemoryBitmap::CopyTo(QImage& target) const
{
    if (m_image.isNull() || m_clip.IsRectEmpty())
        return;
    const QPoint at(m_clip.left, m_clip.top);
    // Sized by the clip, since a reused image may be larger and hold older pixels beyond it.
    const QRect source(0, 0, m_clip.Width(), m_clip.Height());
    if (CopyPixels(m_image, source, target, at))
        return;
    QPainter painter(&target);
    // Source mode replaces the target's pixels, alpha included, instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, m_image, source);
}

bool CMemoryBitmap::CopyPixels(const QImage& from, const QRect& source, QImage& to, const QPoint& at)
{
    if (from.format() != to.format() || from.depth() % 8 != 0 || source.isEmpty() || !from.rect().contains(source) ||
        !to.rect().contains(QRect(at, source.size())))
        return false;
    const std::size_t pixel = std::size_t(from.depth() / 8);
    const std::size_t bytes = std::size_t(source.width()) * pixel;
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(to.scanLine(at.y() + y) + pixel * std::size_t(at.x()),
                    from.constScanLine(source.top() + y) + pixel * std::size_t(source.left()), bytes);
    return true;
}

} // namespace VorelGDI
