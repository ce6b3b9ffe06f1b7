#pragma once

#include <QByteArray>
#include <QString>

// exiv2 0.27 still names std::auto_ptr in its headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

namespace ImageMeta {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
using Exiv2ImagePtr = Exiv2::Image::AutoPtr;
#pragma GCC diagnostic pop

// The metadata readers' shared access to exiv2: files are read whole into
// memory (never past ImageMetadata's size limit) and exiv2 works on the bytes.
class Exiv2Image
{
public:
    // The file's metadata read; null when exiv2 refuses the bytes.
    static Exiv2ImagePtr Open(const QByteArray& file);
    // The whole picture exiv2 holds in memory, after writeMetadata.
    static QByteArray Bytes(Exiv2::Image& image);
    // Replaces the file through a copy beside it, so a failed write leaves
    // the old file whole.
    static bool ReplaceFile(const QString& path, const QByteArray& bytes);
};

} // namespace ImageMeta
