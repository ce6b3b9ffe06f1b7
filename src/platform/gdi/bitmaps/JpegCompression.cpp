#include "platform/gdi/bitmaps/JpegCompression.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace VorelGDI {

int JpegCompression::QualityOf(int compressionFactor)
{
    return 101 - std::clamp(compressionFactor, 1, 100);
}

bool JpegCompression::SaveToMemory(const CLtBitmap& bitmap, int compressionFactor, QByteArray& out)
{
    return SaveToMemory(bitmap.GetImage(), compressionFactor, out);
}

bool JpegCompression::SaveToMemory(const QImage& image, int compressionFactor, QByteArray& out)
{
    if (image.isNull())
        return false;
    // Over white an opaque picture is itself: the writer takes the colours
    // of the 0xAARRGGBB forms as they are, and any other form is only
    // converted, without a painter's pass over every pixel.
    QImage opaque;
    if (!CLtBitmap::IsEveryPixelOpaque(image)) {
        opaque = QImage(image.size(), QImage::Format_RGB888);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    } else if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
               image.format() == QImage::Format_ARGB32_Premultiplied) {
        opaque = image;
    } else {
        opaque = image.convertToFormat(QImage::Format_RGB888);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(QualityOf(compressionFactor));
    if (!writer.write(opaque))
        return false;
    out = bytes;
    return true;
}

} // namespace VorelGDI
