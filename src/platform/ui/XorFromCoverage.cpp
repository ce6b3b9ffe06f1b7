#include "platform/ui/XorFromCoverage.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Where a painter's drawing lands: its image, the shift from the painter's
// coordinates to the image's and the clip in the image's.
struct Target
{
    QImage* image = nullptr;
    QPoint offset;
    QRegion clip;
};

// False when the painter is on no image of a kind XOR-ed here, or is turned
// or scaled. A widget's painter draws on its window's image, shifted by
// where the widget stands in the window.
bool TargetOf(QPainter& painter, Target& target)
{
    QPaintEngine* engine = painter.paintEngine();
    auto* image = dynamic_cast<QImage*>(engine ? engine->paintDevice() : painter.device());
    const QTransform transform = painter.deviceTransform();
    if (!image || transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy()) ||
        (image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32))
        return false;
    target.image = image;
    target.offset = QPoint(int(transform.dx()), int(transform.dy()));
    target.clip = QRegion(image->rect());
    if (painter.hasClipping())
        target.clip &= painter.clipRegion().translated(target.offset);
    if (engine && !engine->systemClip().isEmpty())
        target.clip &= engine->systemClip();
    return true;
}

// Not-XORs the colour into the image's pixels of the area where covered
// answers true for the pixel's place in the area.
template <typename Covered>
void XorWhere(QImage& image, const QRect& area, const QRegion& clip, QRgb colour, Covered covered)
{
    const QRgb source = colour | 0xFF000000u;
    const QRect painted = area & clip.boundingRect();
    for (int y = painted.top(); y <= painted.bottom(); ++y) {
        QRgb* line = nullptr;
        for (int x = painted.left(); x <= painted.right(); ++x) {
            if (!covered(x - area.left(), y - area.top()))
                continue;
            if (!line)
                line = reinterpret_cast<QRgb*>(image.scanLine(y));
            line[x] = ~(source ^ line[x]) | 0xFF000000u;
        }
    }
}

// The path's pieces, each from a move to the next: Qt draws each on its
// own, so where two cross, the crossing is drawn twice.
std::vector<QPainterPath> Subpaths(const QPainterPath& path)
{
    std::vector<QPainterPath> pieces;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo() || pieces.empty()) {
            pieces.emplace_back();
            pieces.back().moveTo(element.x, element.y);
        } else if (element.isLineTo()) {
            pieces.back().lineTo(element.x, element.y);
        } else if (element.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element second = path.elementAt(i + 1), end = path.elementAt(i + 2);
            pieces.back().cubicTo(element.x, element.y, second.x, second.y, end.x, end.y);
            i += 2;
        }
    }
    return pieces;
}

} // namespace

QImage XorFromCoverage::CoverageMask(const QRect& area, const QRegion* clip,
                                     const std::function<void(QPainter&)>& draw)
{
    // Qt draws thin lines on this format far faster than on one-byte ones.
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (mask.isNull())
        return mask;
    // Cleared on this thread: a fill hands an image this size to Qt's
    // worker threads, whose waking costs more than the clearing.
    std::memset(mask.bits(), 0, std::size_t(mask.sizeInBytes()));
    {
        QPainter covering(&mask);
        covering.translate(-area.left(), -area.top());
        if (clip)
            covering.setClipRegion(*clip);
        draw(covering);
    }
    return mask;
}

bool XorFromCoverage::Paint(QPainter& painter, const QRect& box, QRgb colour,
                            const std::function<void(QPainter&)>& draw)
{
    Target target;
    if (!TargetOf(painter, target))
        return false;
    // The mask spans the drawing, not the clip: the clip, applied the same
    // way, cuts a dotted line where the painter's own would.
    const QRect area = box.translated(target.offset) & target.image->rect();
    if (area.isEmpty() || target.clip.isEmpty())
        return true;
    const QImage mask = CoverageMask(area, &target.clip, [&](QPainter& covering) {
        covering.translate(target.offset);
        draw(covering);
    });
    if (mask.isNull())
        return false;
    XorWhere(*target.image, area, target.clip, colour,
             [&](int x, int y) { return reinterpret_cast<const QRgb*>(mask.constScanLine(y))[x] != 0; });
    return true;
}

bool XorFromCoverage::PaintStrokes(QPainter& painter, const QPainterPath& path, const QPen& pen)
{
    Target target;
    if (!TargetOf(painter, target) || pen.style() != Qt::SolidLine)
        return false;
    const QRect area =
        path.controlPointRect().toAlignedRect().adjusted(-2, -2, 2, 2).translated(target.offset) & target.image->rect();
    if (area.isEmpty() || target.clip.isEmpty())
        return true;
    // Each pixel is XOR-ed once for each piece that covers it.
    std::vector<unsigned char> odd(std::size_t(area.width()) * std::size_t(area.height()), 0);
    for (const QPainterPath& piece : Subpaths(path)) {
        const QRect pieceArea =
            piece.controlPointRect().toAlignedRect().adjusted(-2, -2, 2, 2).translated(target.offset) & area;
        if (pieceArea.isEmpty())
            continue;
        const QImage mask = CoverageMask(pieceArea, &target.clip, [&](QPainter& covering) {
            covering.translate(target.offset);
            covering.setRenderHint(QPainter::Antialiasing, false);
            covering.setBrush(Qt::NoBrush);
            covering.setPen(pen);
            covering.drawPath(piece);
        });
        if (mask.isNull())
            return false;
        for (int y = 0; y < mask.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            unsigned char* flags = odd.data() + std::size_t(y + pieceArea.top() - area.top()) * std::size_t(area.width()) +
                                   std::size_t(pieceArea.left() - area.left());
            for (int x = 0; x < mask.width(); ++x)
                flags[x] ^= row[x] != 0 ? 1 : 0;
        }
    }
    XorWhere(*target.image, area, target.clip, pen.color().rgb(),
             [&](int x, int y) { return odd[std::size_t(y) * std::size_t(area.width()) + std::size_t(x)] != 0; });
    return true;
}
