#include "tools/XorFromCoverage.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <cstring>

QImage XorFromCoverage::CoverageMask(const QRect& area, const QRect* clip,
                                     const std::function<void(QPainter&)>& draw)
{
    QImage mask(area.size(), QImage::Format_Alpha8);
    if (mask.isNull())
        return mask;
    // Cleared on this thread: a fill hands an image this size to Qt's
    // worker threads, whose waking costs more than the clearing.
    std::memset(mask.bits(), 0, std::size_t(mask.sizeInBytes()));
    {
        QPainter covering(&mask);
        covering.translate(-area.left(), -area.top());
        if (clip)
            covering.setClipRect(*clip);
        draw(covering);
    }
    return mask;
}

bool XorFromCoverage::Paint(QPainter& painter, const QRect& box, QRgb colour,
                            const std::function<void(QPainter&)>& draw)
{
    auto* image = dynamic_cast<QImage*>(painter.device());
    if (!image || !painter.transform().isIdentity() ||
        (image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32))
        return false;
    QRect clip = image->rect();
    if (painter.hasClipping()) {
        const QRegion region = painter.clipRegion();
        if (region.rectCount() > 1)
            return false;
        clip &= region.boundingRect();
    }
    // The mask spans the drawing, not the clip: the clip, applied the same
    // way, cuts a dotted line where the painter's own would.
    const QRect area = box & image->rect();
    if (area.isEmpty() || clip.isEmpty())
        return true;
    const QImage mask = CoverageMask(area, &clip, draw);
    if (mask.isNull())
        return false;
    const QRgb source = colour | 0xFF000000u;
    const QRect painted = area & clip;
    for (int y = painted.top(); y <= painted.bottom(); ++y) {
        const uchar* covered = mask.constScanLine(y - area.top()) - area.left();
        QRgb* line = nullptr;
        for (int x = painted.left(); x <= painted.right(); ++x) {
            if (!covered[x])
                continue;
            if (!line)
                line = reinterpret_cast<QRgb*>(image->scanLine(y));
            line[x] = ~(source ^ line[x]) | 0xFF000000u;
        }
    }
    return true;
}
