/*
 * Reads a picture's keywords and rating out of its XMP metadata and writes them back through
 * exiv2. Create loads the file and passes the bytes to CreateFromData, which fills the fields.
 * Save opens the picture at its path afresh and keeps nothing from the earlier load but the tags
 * and the rating. Exceptions raised while the metadata is handled become a result code or false.
 */
#include "platform/imagemeta/XmpMetaData.h"

#include "platform/imagemeta/Exiv2Image.h"
#include "platform/imagemeta/ImageMetadata.h"

namespace ImageMeta {

namespace {

const char kSubject[] = "Xmp.dc.subject";
const char kRating[] = "Xmp.xmp.Rating";

} // namespace

int XmpMetaData::Create(const QString& path)
{
    QByteArray file;
    if (!ImageMetadata::ReadFile(path, file)) {
        m_tags.clear();
        m_nRating = 0;
        m_bHasRating = false;
        return Unreadable;
    }
    return CreateFromData(file);
}

int XmpMetaData::CreateFromData(const QByteArray& file)
{
    m_tags.clear();
    m_nRating = 0;
    m_bHasRating = false;
    try {
        const auto image = Exiv2Image::Open(file);
        if (!image.get())
            return Refused;
        const Exiv2::XmpData& xmp = image->xmpData();
        for (const Exiv2::Xmpdatum& datum : xmp) {
            if (datum.key() == kSubject)
                for (long i = 0; i < datum.count(); ++i)
                    m_tags.push_back(QString::fromStdString(datum.toString(i)));
        }
        const auto rating = xmp.findKey(Exiv2::XmpKey(kRating));
        if (rating != xmp.end() && rating->count() > 0) {
            m_nRating = int(rating->toLong(0));
            m_bHasRating = true;
        }
        return Ok;
    } catch (...) {
        // A throw can come after some tags are already in, so the fields are emptied again.
        m_tags.clear();
        m_nRating = 0;
        m_bHasRating = false;
        return Refused;
    }
}

bool XmpMetaData::Save(const QString& path) const
{
    QByteArray file;
    if (!ImageMetadata::ReadFile(path, file))
        return false;
    QByteArray written;
    try {
        const auto image = Exiv2Image::Open(file);
        if (!image.get())
            return false;
        Exiv2::XmpData xmp = image->xmpData();
        // Both properties are taken out first, so an empty tag list or a rating of 0 removes them:
        // a picture rated 3 and saved with m_nRating 0 ends up with no rating.
        for (auto it = xmp.begin(); it != xmp.end();) {
            if (it->key() == kSubject || it->key() == kRating)
                it = xmp.erase(it);
            else
                ++it;
        }
        if (!m_tags.empty()) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
            Exiv2::Value::AutoPtr keywords = Exiv2::Value::create(Exiv2::xmpBag);
#pragma GCC diagnostic pop
            // Each read appends one item to the bag.
            for (const QString& tag : m_tags)
                keywords->read(tag.toStdString());
            xmp.add(Exiv2::XmpKey(kSubject), keywords.get());
        }
        if (m_nRating > 0)
            xmp[kRating] = std::to_string(m_nRating);
        image->setXmpData(xmp);
        image->writeMetadata();
        written = Exiv2Image::Bytes(*image);
    } catch (...) {
        return false;
    }
    // The picture on disk changes only here, and an empty result never replaces it.
    return !written.isEmpty() && Exiv2Image::ReplaceFile(path, written);
}

} // namespace ImageMeta
