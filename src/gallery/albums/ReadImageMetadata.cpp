/*
 * Collects a picture's metadata into one flat list by running the XMP, IPTC and Exif readers over
 * the same bytes. The readers are independent: one that fails adds nothing and the next still
 * runs.
 */
#include "gallery/albums/ReadImageMetadata.h"

#include <QFileInfo>

#include "gallery/albums/CImageTagList.h"
#include "platform/imagemeta/ExifMetaData.h"
#include "platform/imagemeta/ImageMetadata.h"
#include "platform/imagemeta/IptcMetaData.h"
#include "platform/imagemeta/XmpMetaData.h"

void ReadImageMetadata(const CString& path, CImageTagList& tags)
{
    QByteArray file;
    if (ImageMeta::ImageMetadata::ReadFile(path.ToQString(), file))
        ReadImageMetadata(path, file, tags);
}

void ReadImageMetadata(const CString& path, const QByteArray& file, CImageTagList& tags)
{
    // The program's own metafiles carry no metadata we can read.
    if (QFileInfo(path.ToQString()).suffix() != QLatin1String("vmf")) {
        // Only this XMP step depends on the suffix; the IPTC and Exif readers get the bytes in
        // either case.
        ImageMeta::XmpMetaData xmp;
        if (xmp.CreateFromData(file) == ImageMeta::XmpMetaData::Ok) {
            // Each keyword becomes an item of its own under the same key "xmp", so Find returns
            // just the first.
            for (const QString& tag : xmp.GetTags())
                tags.Add(CString(u"xmp"), CString(tag));
            if (xmp.HasRating())
                tags.Add(CString(u"xmp.rating"), CString(QString::asprintf("%d", xmp.m_nRating)));
        }
    }
    ImageMeta::IptcMetaData iptc;
    if (iptc.CreateFromData(file) == 0)
        for (const auto& [key, value] : iptc.GetRecords())
            tags.Add(CString(key), CString(value));
    // Rational values become text with two decimals, so 2.8 is listed as "2.80".
    ImageMeta::ExifMetaData exif;
    if (exif.CreateFromData(file) == 0)
        for (const ImageMeta::ExifMetaData::Record& record : exif.GetRecords())
            tags.Add(CString(record.key),
                     CString(record.IsRational() ? QString::asprintf("%.2f", record.number) : record.text));
}
