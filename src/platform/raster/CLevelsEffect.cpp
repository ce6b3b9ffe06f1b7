/*
 * Derives one pair of input levels from a bitmap's colour histogram, cutting off a small share of
 * samples at both ends, and stores it in the master channel alone.
 */
#include "platform/raster/CLevelsEffect.h"

#include <QImage>

#include "platform/gdi/bitmaps/CLtBitmap.h"

void CLevelsEffect::AutoContrast(const VorelGDI::CLtBitmap& bitmap, const CRect& area, const CRect& exclude)
{
    m_channels = {};
    if (!bitmap.IsValid())
        return;
    // Plain ARGB32 undoes premultiplication, so translucent pixels count with their own colour.
    const QImage image = bitmap.GetImage().convertToFormat(QImage::Format_ARGB32);
    QRect rect = image.rect();
    if (!area.IsRectEmpty())
        rect &= QRect(area.left, area.top, area.Width(), area.Height());
    const QRect left = exclude.IsRectEmpty() ? QRect() : QRect(exclude.left, exclude.top, exclude.Width(), exclude.Height());
    std::array<long long, 256> histogram{};
    long long count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (!left.isNull() && left.contains(x, y))
                continue;
            const QRgb p = row[x];
            // Fully transparent pixels show nothing to stretch.
            if (qAlpha(p) == 0)
                continue;
            ++histogram[size_t(qRed(p))];
            ++histogram[size_t(qGreen(p))];
            ++histogram[size_t(qBlue(p))];
            count += 3;
        }
    }
    if (count == 0)
        return;
    // Counted in samples, three per pixel: 1000 by 1000 opaque pixels give a clip of 3000, and low
    // is the first level at which more than 3000 samples have been seen. Below 1000 samples the
    // clip is 0 and the extreme levels present are taken.
    const long long clip = count * ClipPerMille / 1000;
    int low = 0, high = 255;
    for (long long seen = 0; low < 255; ++low) {
        seen += histogram[size_t(low)];
        if (seen > clip)
            break;
    }
    for (long long seen = 0; high > 0; --high) {
        seen += histogram[size_t(high)];
        if (seen > clip)
            break;
    }
    // A bitmap of the single grey 120 ends with both at 120 and keeps the default channels.
    if (low >= high)
        return;
    m_channels[CLevelsParams::ChannelMaster].input1 = low;
    m_channels[CLevelsParams::ChannelMaster].input2 = high;
}
