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
    QImage opaque(image.size(), QImage::Format_RGB888);
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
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
