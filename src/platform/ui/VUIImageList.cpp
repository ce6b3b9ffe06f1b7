/*
 * Keeps images of one size in which pixels of the mask colour are transparent. Pictures loaded
 * singly or cut from a strip all pass through Add, which converts, scales and masks them before
 * storing. Create sets the size and mask for later adds and drops the images held, so indexes
 * given out earlier no longer count.
 */
#include "platform/ui/VUIImageList.h"

#include <QPainter>
#include <QString>

VUIImageList::VUIImageList(int width, int height, QColor maskColour)
{
    Create(width, height, maskColour);
}

void VUIImageList::Create(int width, int height, QColor maskColour)
{
    m_nWidth = width;
    m_nHeight = height;
    m_MaskColour = maskColour;
    m_Images.clear();
}

int VUIImageList::AddFromResource(unsigned resourceId)
{
    QImage image(QStringLiteral(":/pictures/%1.png").arg(resourceId));
    if (image.isNull())
        return -1;
    return Add(image);
}

int VUIImageList::AddStripFromResource(unsigned resourceId)
{
    const QImage strip(QStringLiteral(":/pictures/%1.png").arg(resourceId));
    if (strip.isNull() || m_nWidth <= 0)
        return 0;
    // Whole cells only: a strip 70 wide with cells of 16 gives 4, and the last 6 columns are
    // dropped.
    const int count = strip.width() / m_nWidth;
    for (int index = 0; index < count; ++index)
        Add(strip.copy(index * m_nWidth, 0, m_nWidth, strip.height()));
    return count;
}

int VUIImageList::Add(const QImage& source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // Fast scaling blends no neighbouring pixels, so the mask colour keeps its exact value for the
    // comparison below.
    if (image.width() != m_nWidth || image.height() != m_nHeight)
        image = image.scaled(m_nWidth, m_nHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Alpha is left out on both sides, so a pixel matches by its red, green and blue alone.
    const QRgb mask = m_MaskColour.rgb() & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == mask)
                line[x] = 0;
    }
    m_Images.push_back(image);
    return GetImageCount() - 1;
}

QImage VUIImageList::GetImage(int index) const
{
    if (index < 0 || index >= GetImageCount())
        return {};
    return m_Images[static_cast<size_t>(index)];
}

void VUIImageList::Draw(QPainter& painter, int index, const QPoint& topLeft) const
{
    if (index < 0 || index >= GetImageCount())
        return;
    painter.drawImage(topLeft, m_Images[static_cast<size_t>(index)]);
}
