/*
 * Loads picture files up to a size limit and takes the resolution and the image resource block out
 * of their bytes. The resolution comes from Exif tags through exiv2. The resource block is
 * gathered straight from the segments of a JPEG, and through an exiv2 tag for other formats.
 * Exceptions from exiv2 end here as false or an empty array.
 */
#include "platform/imagemeta/ImageMetadata.h"
#include "platform/imagemeta/JpegSegments.h"

#include <QFile>
#include <QtEndian>

#include "platform/imagemeta/Exiv2Image.h"

namespace ImageMeta {

namespace {

// In dots per inch, as it is compared after the unit conversion.
constexpr double kMaxResolution = 1000000;

// Sets value only on success: 720000/10000 gives 72. A tag without components or with a zero
// denominator is refused, as the division would give no finite number.
bool Rational(const Exiv2::ExifData& exif, const char* key, double& value)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end() || it->count() < 1)
        return false;
    const Exiv2::Rational r = it->toRational(0);
    if (r.second == 0)
        return false;
    value = double(r.first) / double(r.second);
    return true;
}

QByteArray JpegResources(const QByteArray& file)
{
    // The text has 13 characters; the length of 14 takes in its closing zero byte, so that byte is
    // matched and then cut off with the tag.
    static const QByteArray tag("Photoshop 3.0", 14);
    QByteArray block;
    JpegSegments::ForEach(file, [&](int marker, const QByteArray& payload) {
        if (marker == 0xED && payload.startsWith(tag))
            block += payload.mid(tag.size());
        // Goes on after a match because a block can be split over several segments.
        return true;
    });
    return block;
}

} // namespace

bool ImageMetadata::ReadFile(const QString& path, QByteArray& file)
{
    QFile in(path);
    // The size is tested before reading, so an oversized file is never loaded.
    if (!in.open(QIODevice::ReadOnly) || in.size() > MaxFileSize)
        return false;
    file = in.readAll();
    // readAll reports no failure itself and may return only part of the file, hence the look at
    // the error state.
    return in.error() == QFileDevice::NoError;
}

bool ImageMetadata::ReadResolution(const QByteArray& file, Resolution& resolution)
{
    try {
        const auto image = Exiv2Image::Open(file);
        if (!image.get())
            return false;
        const Exiv2::ExifData& exif = image->exifData();
        // Unit 2 is inches, so a file without a unit tag is taken as dots per inch.
        double x = 0, y = 0, unit = 2;
        if (!Rational(exif, "Exif.Image.XResolution", x) || !Rational(exif, "Exif.Image.YResolution", y))
            return false;
        const auto unitKey = exif.findKey(Exiv2::ExifKey("Exif.Image.ResolutionUnit"));
        if (unitKey != exif.end() && unitKey->count() >= 1)
            unit = double(unitKey->toLong(0));
        // 3: per centimetre; 1 (none) gives no resolution.
        if (unit == 3) {
            // 100 dots per centimetre become 254 per inch.
            x *= 2.54;
            y *= 2.54;
        } else if (unit != 2) {
            return false;
        }
        // Both limits apply after the conversion: 0.5 per centimetre is 1.27 per inch and passes.
        if (!(x >= 1 && x <= kMaxResolution && y >= 1 && y <= kMaxResolution))
            return false;
        resolution.x = x;
        resolution.y = y;
        return true;
    } catch (...) {
        return false;
    }
}

QByteArray ImageMetadata::ReadImageResources(const QByteArray& file)
{
    if (JpegSegments::IsJpeg(file))
        return JpegResources(file);
    try {
        const auto image = Exiv2Image::Open(file);
        if (!image.get())
            return QByteArray();
        const Exiv2::ExifData& exif = image->exifData();
        const auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.ImageResources"));
        if (it == exif.end())
            return QByteArray();
        const long size = it->size();
        // A tag cannot hold more bytes than its file, so this bounds the allocation below.
        if (size <= 0 || size > file.size())
            return QByteArray();
        QByteArray block(qsizetype(size), Qt::Uninitialized);
        // The array starts uninitialised and has exactly the tag's size, which the copy fills.
        it->copy(reinterpret_cast<Exiv2::byte*>(block.data()), Exiv2::bigEndian);
        return block;
    } catch (...) {
        return QByteArray();
    }
}

} // namespace ImageMeta
