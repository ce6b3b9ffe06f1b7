/*
 * Builds thumbnail data wholly in memory: a gradient picture, its PNG encoding, and the older raw
 * layout.
 */
#include "model/ThumbnailFiles.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>

namespace ThumbnailFiles {

QImage MakePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red runs 0 to 255 across, so width 3 gives 0, 127, 255; the max keeps one-pixel sides from
    // dividing by zero.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / std::max(1, width - 1), y * 255 / std::max(1, height - 1), 90));
    return image;
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file suffix to tell the format, so it is named.
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray OlderForm(const QByteArray& absoluteName, const QByteArray& relativeName, const QByteArray& picture)
{
    QByteArray out;
    for (const QByteArray* part : {&absoluteName, &relativeName, &picture}) {
        char length[4];
        qToLittleEndian<quint32>(quint32(part->size()), length);
        // The explicit size keeps zero bytes: a 3-byte part is preceded by 03 00 00 00.
        out.append(length, sizeof length);
        out.append(*part);
    }
    return out;
}

} // namespace ThumbnailFiles
