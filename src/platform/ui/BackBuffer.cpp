/*
 * Begin paints into an image that is kept between calls, End finishes the painting and can copy
 * the clip box to the target, and the painter exists only between the two.
 */
#include "platform/ui/BackBuffer.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

BackBuffer::BackBuffer() = default;

BackBuffer::~BackBuffer()
{
    m_pPainter.reset();
}

QPainter* BackBuffer::Begin(const QWidget& window, const QRect& clipBox)
{
    // A painter left from an unfinished paint must go before the image it draws on can be
    // replaced.
    m_pPainter.reset();
    m_clipBox = clipBox.adjusted(0, 0, 2, 2);
    const int width = std::max(1, window.width());
    const int height = std::max(1, window.height());
    if (width != m_nWidth || height != m_nHeight || m_image.isNull()) {
        m_nWidth = width;
        m_nHeight = height;
        m_image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::white);
    }
    m_pPainter = std::make_unique<QPainter>(&m_image);
    m_pPainter->setClipRect(m_clipBox);
    return m_pPainter.get();
}

void BackBuffer::End(QPainter& target, bool copy)
{
    if (m_pPainter)
        m_pPainter->end();
    if (copy)
        Blit(target);
    m_pPainter.reset();
}

void BackBuffer::Blit(QPainter& target) const
{
    // The widened box can reach past the image's edge.
    const QRect box = m_clipBox.intersected(m_image.rect());
    if (!box.isEmpty())
        target.drawImage(box.topLeft(), m_image, box);
}
