/*
 * Flattens an image onto white and encodes it as JPEG in memory, assigning out only after the
 * writer succeeds.
 */
#include "platform/common/files/VCFFBitmapPreview.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

bool VCFFBitmapPreview::EncodeJpeg(const QImage& bitmap, int quality, QByteArray& out)
{
    if (bitmap.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // JPEG has no alpha: transparent parts are shown on white.
    QImage opaque(bitmap.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        // The inner scope ends the painter before the writer reads the image it paints on.
        QPainter painter(&opaque);
        painter.drawImage(0, 0, bitmap);
    }
    if (!writer.write(opaque))
        return false;
    out = std::move(bytes);
    return true;
}
