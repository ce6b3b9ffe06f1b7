#pragma once

#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

#include <functional>

// Decodes a picture file straight to a reduced size (JPEG decodes scaled),
// for the thumbnail caches.
class ThumbnailDecode
{
public:
    // fit gives the size for the picture's own size; it is asked only when
    // the picture is larger than side either way. A null image when the
    // file cannot be decoded.
    static QImage Read(const QString& path, int side, const std::function<QSize(const QSize&)>& fit);
    // The same from the file's bytes.
    static QImage Read(const QByteArray& file, int side, const std::function<QSize(const QSize&)>& fit);

private:
    static QImage Read(QImageReader& reader, int side, const std::function<QSize(const QSize&)>& fit);
};
