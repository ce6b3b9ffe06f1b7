#pragma once

#include <QByteArray>
#include <QString>


namespace ImageMeta {

// What a picture file says about itself beyond its pixels, read with exiv2:
// its resolution and its image resource block (where a clipping path
// lives). Files larger than MaxFileSize are not read; exiv2's refusals
// (exceptions) answer false.
class ImageMetadata
{
public:
    static constexpr qsizetype MaxFileSize = qsizetype(256) << 20;

    // The whole file; false when it cannot be read or is over the limit.
    static bool ReadFile(const QString& path, QByteArray& file);

    struct Resolution
    {
        double x = 0;
        double y = 0;
    };
    // Dots per inch from the Exif resolution tags (centimetres converted);
    // false when the file gives none or gives ones out of range.
    static bool ReadResolution(const QByteArray& file, Resolution& resolution);
    // The image resource block: from a TIFF's ImageResources tag, or from
    // the "Photoshop 3.0" APP13 segments of a JPEG (joined in order); empty
    // when there is none.
    static QByteArray ReadImageResources(const QByteArray& file);
};

} // namespace ImageMeta
