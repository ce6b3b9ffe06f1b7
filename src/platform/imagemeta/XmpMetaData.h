#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace ImageMeta {

// A picture's XMP keywords ("dc:subject") and star rating ("xmp:Rating").
class XmpMetaData
{
public:
    enum Result
    {
        Ok = 0,
        Unreadable = 1,
        Refused = 2,
    };

    // Ok when the file's metadata was read (a picture without XMP reads
    // with no tags); otherwise the object stays empty.
    int Create(const QString& path);
    int CreateFromData(const QByteArray& file);

    // Writes the keywords and rating into the picture, keeping its other
    // metadata, through a copy beside it that then replaces it. False, with
    // the picture as it was, when it cannot be read, exiv2 refuses it or
    // the copy cannot be written. A rating of 0 or less is written as none.
    bool Save(const QString& path) const;

    const std::vector<QString>& GetTags() const { return m_tags; }
    void SetTags(const std::vector<QString>& tags) { m_tags = tags; }
    // Whether the file carried a rating (it may be 0).
    bool HasRating() const { return m_bHasRating; }

    // SetTags leaves it alone.
    int m_nRating = 0;

private:
    std::vector<QString> m_tags;
    bool m_bHasRating = false;
};

} // namespace ImageMeta
