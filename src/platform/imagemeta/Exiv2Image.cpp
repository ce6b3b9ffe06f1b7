/*
 * Opens pictures held in memory with exiv2, copies a picture's bytes back out of it and writes
 * bytes to disk. Opening first runs the library's one-time set-up and turns exceptions into a null
 * pointer, so callers must test the result before use.
 */
#include "platform/imagemeta/Exiv2Image.h"

#include "platform/imagemeta/ImageMetadata.h"

#include <QSaveFile>

#include <mutex>

namespace ImageMeta {

namespace {

void Initialise()
{
    static std::once_flag once;
    // Other threads wait here until the set-up has finished, so none reaches exiv2 too early.
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        // The XMP toolkit is not thread-safe to set up lazily; the cache
        // threads read XMP concurrently.
        Exiv2::XmpParser::initialize();
    });
}

} // namespace

Exiv2ImagePtr Exiv2Image::Open(const QByteArray& file)
{
    Initialise();
    if (file.isEmpty() || file.size() > ImageMetadata::MaxFileSize)
        return Exiv2ImagePtr();
    try {
        Exiv2ImagePtr image =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(file.constData()), long(file.size()));
        // If this throws, the caller gets null and not an image with half its metadata.
        if (image.get())
            image->readMetadata();
        return image;
    } catch (...) {
        return Exiv2ImagePtr();
    }
}

QByteArray Exiv2Image::Bytes(Exiv2::Image& image)
{
    Exiv2::BasicIo& io = image.io();
    // Reading starts at the current position, so without the rewind the front of the picture could
    // be lost.
    io.seek(0, Exiv2::BasicIo::beg);
    const Exiv2::DataBuf data = io.read(long(io.size()));
    return QByteArray(reinterpret_cast<const char*>(data.pData_), qsizetype(data.size_));
}

bool Exiv2Image::ReplaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // A short write is a failure too; cancelling keeps the partial copy from replacing the file.
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace ImageMeta
