/*
 * Decodes a picture from bytes at a reduced size: Load reads the size from the header, refuses
 * what the limits forbid, and only then decodes and, where the result is not yet the reduced size,
 * scales it.
 */
#include "platform/gdi/bitmaps/SubsampledDecode.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>

#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace VorelGDI {

QSize SubsampledDecode::ReducedSize(const QSize& full, int level)
{
    const int shift = std::clamp(level, 0, 30);
    // Rounds up: 1001 at shift 3 is (1001 + 7) >> 3 = 126, and a result of 0 is raised to 1. The
    // 64-bit sum keeps large shifts from overflowing.
    const auto side = [shift](int length) {
        return std::max(1, int((qint64(length) + (1LL << shift) - 1) >> shift));
    };
    return QSize(side(full.width()), side(full.height()));
}

Kernel::CPtr<CLtBitmap> SubsampledDecode::Load(const QByteArray& bytes, int level, QSize* fullSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Keeps an orientation tag from swapping the sides, which would then no longer match the size
    // taken from the header.
    reader.setAutoTransform(false);
    const QSize full = reader.size();
    if (!full.isValid() || !CLtBitmap::IsAllowedSize(full.width(), full.height()))
        return nullptr;
    // Set before the decode, so a caller can have the size even when the result is null.
    if (fullSize)
        *fullSize = full;
    const QSize reduced = ReducedSize(full, level);
    const bool jpeg = reader.format() == "jpeg";
    // A JPEG decodes straight to the reduced size; another format needs its
    // whole picture first.
    const QSize decoded = jpeg ? reduced : full;
    if (!CLtBitmap::IsAllowedDecode(decoded.width(), decoded.height(), bytes.size(), 4))
        return nullptr;
    if (jpeg && reduced != full)
        reader.setScaledSize(reduced);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return nullptr;
    if (image.size() != reduced)
        image = image.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Converted in place: a decoded JPEG is opaque RGB32, the same bytes.
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return Kernel::CPtr<CLtBitmap>(new CLtBitmap(image));
}

} // namespace VorelGDI
