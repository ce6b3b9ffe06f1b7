#include "tools/HatchedBandPainter.h"

#include "platform/ui/XorFromCoverage.h"

#include <QPainter>

#include <algorithm>

namespace {

QImage Pattern(const QColor& ink)
{
    QImage pattern(8, 8, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pattern.setPixelColor(x, y, ((x + y) % 2 == 0) ? ink : QColor(255, 255, 255));
    return pattern;
}

} // namespace

bool HatchedBandPainter::TakeSpans(const QPainterPath& path, const QRect& image)
{
    if (m_bSpansTaken && image == m_image && path == m_path)
        return true;
    // Bands met for the first time are filled as they are: only those met
    // again, a drag's, are worth their spans.
    const bool again = image == m_image && path == m_path;
    m_path = path;
    m_image = image;
    m_bSpansTaken = false;
    m_spans.clear();
    if (!again)
        return false;
    // The fill's own coverage: the same path, unsmoothed, moved by whole
    // pixels onto a mask of its box within the image.
    const QRect box = path.controlPointRect().toAlignedRect().adjusted(-1, -1, 1, 1) & image;
    if (box.isEmpty()) {
        m_bSpansTaken = true;
        return true;
    }
    const QImage mask = XorFromCoverage::CoverageMask(box, nullptr, [&](QPainter& covering) {
        covering.setPen(Qt::NoPen);
        covering.fillPath(path, QColor(0, 0, 0, 255));
    });
    if (mask.isNull())
        return false;
    for (int y = 0; y < mask.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width();) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < mask.width() && row[x])
                ++x;
            m_spans.push_back({y + box.top(), left + box.left(), x + box.left()});
        }
    }
    m_bSpansTaken = true;
    return true;
}

void HatchedBandPainter::Paint(QPainter& painter, const QPainterPath& path, const QColor& ink)
{
    auto* image = dynamic_cast<QImage*>(painter.device());
    bool direct = image && painter.compositionMode() == QPainter::RasterOp_NotSourceXorDestination &&
                  painter.transform().isIdentity() &&
                  (image->format() == QImage::Format_ARGB32_Premultiplied || image->format() == QImage::Format_RGB32);
    QRect clip = image ? image->rect() : QRect();
    if (direct && painter.hasClipping()) {
        const QRegion region = painter.clipRegion();
        direct = region.rectCount() <= 1;
        clip &= region.boundingRect();
    }
    if (!direct || (!clip.isEmpty() && !TakeSpans(path, image->rect()))) {
        painter.setPen(Qt::NoPen);
        painter.fillPath(path, QBrush(Pattern(ink)));
        return;
    }
    if (clip.isEmpty())
        return;
    // Not source xor destination, opaque, with the pattern tiled from the
    // image's origin: the white squares only make the pixel opaque.
    const QRgb inked = ink.rgba() | 0xFF000000u;
    for (const Span& span : m_spans) {
        if (span.y < clip.top() || span.y > clip.bottom())
            continue;
        const int left = std::max(span.left, clip.left());
        const int right = std::min(span.right, clip.right() + 1);
        auto* line = reinterpret_cast<QRgb*>(image->scanLine(span.y));
        for (int x = left; x < right; ++x) {
            const QRgb source = ((x + span.y) % 2 == 0) ? inked : 0xFFFFFFFFu;
            line[x] = ~(source ^ line[x]) | 0xFF000000u;
        }
    }
}
