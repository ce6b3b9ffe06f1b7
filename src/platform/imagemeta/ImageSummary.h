#pragma once

#include <QString>

namespace ImageMeta {

// The summary items of a picture file: the title (XMP dc:title), the
// keywords (dc:subject, joined by "; "), the comments (Exif UserComment)
// and the subject (dc:description). Each is empty when the file has none
// or cannot be read.
class ImageSummary
{
public:
    QString title;
    QString keywords;
    QString comments;
    QString subject;

    static ImageSummary Read(const QString& path);
};

} // namespace ImageMeta
