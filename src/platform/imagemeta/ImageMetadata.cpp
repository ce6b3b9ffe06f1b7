#include "platform/imagemeta/ImageMetadata.h"
#include "platform/imagemeta/JpegSegments.h"

#include <QtEndian>

// exiv2 0.27 still names std::auto_ptr in its headers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <mutex>

namespace ImageMeta {

namespace {

constexpr double kMaxResolution = 1000000;

void Quiet()
{
    static std::once_flag once;
    std::call_once(once, [] { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); });
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
// Reads the file's metadata; null when exiv2 refuses it.
Exiv2::Image::AutoPtr Open(const QByteArray& file)
{
    Quiet();
    if (file.isEmpty() || file.size() > ImageMetadata::MaxFileSize)
        return Exiv2::Image::AutoPtr();
    try {
        Exiv2::Image::AutoPtr image =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(file.constData()), long(file.size()));
        if (image.get())
            image->readMetadata();
        return image;
    } catch (...) {
        return Exiv2::Image::AutoPtr();
    }
}
#pragma GCC diagnostic pop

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
    static const QByteArray tag("Photoshop 3.0", 14);
    QByteArray block;
    JpegSegments::ForEach(file, [&](int marker, const QByteArray& payload) {
        if (marker == 0xED && payload.startsWith(tag))
            block += payload.mid(tag.size());
        return true;
    });
    return block;
}

} // namespace

bool ImageMetadata::ReadResolution(const QByteArray& file, Resolution& resolution)
{
    try {
        const auto image = Open(file);
        if (!image.get())
            return false;
        const Exiv2::ExifData& exif = image->exifData();
        double x = 0, y = 0, unit = 2;
        if (!Rational(exif, "Exif.Image.XResolution", x) || !Rational(exif, "Exif.Image.YResolution", y))
            return false;
        const auto unitKey = exif.findKey(Exiv2::ExifKey("Exif.Image.ResolutionUnit"));
        if (unitKey != exif.end() && unitKey->count() >= 1)
            unit = double(unitKey->toLong(0));
        // 3: per centimetre; 1 (none) gives no resolution.
        if (unit == 3) {
            x *= 2.54;
            y *= 2.54;
        } else if (unit != 2) {
            return false;
        }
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
        const auto image = Open(file);
        if (!image.get())
            return QByteArray();
        const Exiv2::ExifData& exif = image->exifData();
        const auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.ImageResources"));
        if (it == exif.end())
            return QByteArray();
        const long size = it->size();
        if (size <= 0 || size > file.size())
            return QByteArray();
        QByteArray block(qsizetype(size), Qt::Uninitialized);
        it->copy(reinterpret_cast<Exiv2::byte*>(block.data()), Exiv2::bigEndian);
        return block;
    } catch (...) {
        return QByteArray();
    }
}

void ImageMetadata::ReadItems(const QByteArray& file, Items& items)
{
    try {
        const auto image = Open(file);
        if (!image.get())
            return;
        const auto text = [](const std::string& value) { return QString::fromStdString(value); };
        const Exiv2::XmpData& xmp = image->xmpData();
        for (const Exiv2::Xmpdatum& datum : xmp) {
            if (datum.key() == "Xmp.dc.subject")
                for (long i = 0; i < datum.count(); ++i)
                    items.emplace_back(QStringLiteral("xmp"), text(datum.toString(i)));
        }
        const auto rating = xmp.findKey(Exiv2::XmpKey("Xmp.xmp.Rating"));
        if (rating != xmp.end() && rating->count() > 0)
            items.emplace_back(QStringLiteral("xmp.rating"), QString::number(int(rating->toLong(0))));
        for (const Exiv2::Iptcdatum& datum : image->iptcData())
            items.emplace_back(text(datum.key()), text(datum.toString()));
        for (const Exiv2::Exifdatum& datum : image->exifData()) {
            const Exiv2::TypeId type = datum.typeId();
            if ((type == Exiv2::unsignedRational || type == Exiv2::signedRational) && datum.count() > 0)
                items.emplace_back(text(datum.key()), QString::asprintf("%.2f", double(datum.toFloat(0))));
            else
                items.emplace_back(text(datum.key()), text(datum.toString()));
        }
    } catch (...) {
    }
}

} // namespace ImageMeta
