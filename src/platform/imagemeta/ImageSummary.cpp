/*
 * Collects a picture's title, subject and keywords from its XMP data and its comments from Exif,
 * opening the file once for all four. An item that is not found stays empty. A file that cannot be
 * read or opened gives an empty summary, and so does an exception on the way.
 */
#include "platform/imagemeta/ImageSummary.h"

#include <QStringList>

#include "platform/imagemeta/Exiv2Image.h"
#include "platform/imagemeta/ImageMetadata.h"

namespace ImageMeta {

namespace {

// The default language's text of a language alternative, else the first.
QString LangAltText(const Exiv2::Xmpdatum& datum)
{
    // The cast gives null when the value is of another type; the plain text of the value is used
    // then.
    if (const auto* alternatives = dynamic_cast<const Exiv2::LangAltValue*>(&datum.value())) {
        const auto found = alternatives->value_.find("x-default");
        if (found != alternatives->value_.end())
            return QString::fromStdString(found->second);
        // First in the map's own order, which need not be the order in the file.
        if (!alternatives->value_.empty())
            return QString::fromStdString(alternatives->value_.begin()->second);
        return QString();
    }
    return QString::fromStdString(datum.toString());
}

} // namespace

ImageSummary ImageSummary::Read(const QString& path)
{
    ImageSummary summary;
    QByteArray file;
    if (!ImageMetadata::ReadFile(path, file))
        return summary;
    try {
        const auto image = Exiv2Image::Open(file);
        if (!image.get())
            return summary;
        const Exiv2::XmpData& xmp = image->xmpData();
        const auto title = xmp.findKey(Exiv2::XmpKey("Xmp.dc.title"));
        if (title != xmp.end())
            summary.title = LangAltText(*title);
        // Dublin Core's dc:subject holds the keywords, so the summary's subject is taken from the
        // description.
        const auto description = xmp.findKey(Exiv2::XmpKey("Xmp.dc.description"));
        if (description != xmp.end())
            summary.subject = LangAltText(*description);
        const auto keywords = xmp.findKey(Exiv2::XmpKey("Xmp.dc.subject"));
        if (keywords != xmp.end()) {
            QStringList words;
            // Takes the entries one by one to set the separator itself: "sea" and "sky" become
            // "sea; sky".
            for (long i = 0; i < keywords->count(); ++i)
                words.append(QString::fromStdString(keywords->toString(i)));
            summary.keywords = words.join(QStringLiteral("; "));
        }
        const Exiv2::ExifData& exif = image->exifData();
        const auto comment = exif.findKey(Exiv2::ExifKey("Exif.Photo.UserComment"));
        if (comment != exif.end()) {
            // comment() gives the text without the character set marker that belongs to the Exif
            // value, and trimming removes blanks used as padding.
            if (const auto* text = dynamic_cast<const Exiv2::CommentValue*>(&comment->value()))
                summary.comments = QString::fromStdString(text->comment()).trimmed();
            else
                summary.comments = QString::fromStdString(comment->toString());
        }
    } catch (...) {
        // Returns a fresh object because summary may already hold some of the items.
        return ImageSummary();
    }
    return summary;
}

} // namespace ImageMeta
