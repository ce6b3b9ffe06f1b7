/*
 * Lets the image reader scale while it decodes, so that a large picture need not be held in full
 * size. Both public overloads only set up a reader for the shared one.
 */
#include "gallery/caches/ThumbnailDecode.h"

#include <QBuffer>

QImage ThumbnailDecode::Read(const QString& path, int side, const std::function<QSize(const QSize&)>& fit)
{
    QImageReader reader(path);
    return Read(reader, side, fit);
}

QImage ThumbnailDecode::Read(const QByteArray& file, int side, const std::function<QSize(const QSize&)>& fit)
{
    // Declared before the reader, which keeps a pointer to it and so must be destroyed first.
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return Read(reader, side, fit);
}

QImage ThumbnailDecode::Read(QImageReader& reader, int side, const std::function<QSize(const QSize&)>& fit)
{
    reader.setAutoTransform(true);
    QSize size = reader.size();
    // The reader reports the size as stored, while fit expects the upright one. A stored 4000 x
    // 3000 with a quarter turn is fitted as 3000 x 4000; a result of 75 x 100 is turned back to
    // 100 x 75 for scaling.
    if (size.isValid() && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        size.transpose();
    if (size.isValid() && (size.width() > side || size.height() > side)) {
        QSize scaled = fit(size);
        // The reader scales before it turns the picture.
        if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
            scaled.transpose();
        reader.setScaledSize(scaled);
    }
    return reader.read();
}
