#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace ImageMeta {

// What a picture file says about itself beyond its pixels, read with exiv2:
// its resolution, its image resource block (where a clipping path lives)
// and its metadata items. Files larger than MaxFileSize are not read; exiv2's refusals
// (exceptions) answer false.
class ImageMetadata
{
public:
    static constexpr qsizetype MaxFileSize = qsizetype(256) << 20;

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

    // Key and value.
    using Items = std::vector<std::pair<QString, QString>>;
    // Each XMP keyword as "xmp" and the rating as "xmp.rating"; each IPTC
    // datum under its key; each Exif datum under its key, rationals as a
    // number with two decimals. Appended in that order; nothing for a file
    // exiv2 refuses.
    static void ReadItems(const QByteArray& file, Items& items);
};

} // namespace ImageMeta
