#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace ImageMeta {

// A picture's Exif tags in file order.
class ExifMetaData
{
public:
    // exiv2's type codes of the two rational types.
    static constexpr int UnsignedRational = 5;
    static constexpr int SignedRational = 10;

    struct Record
    {
        QString key;    // "Exif.Image.DateTime"
        int type = 0;   // exiv2's type code
        QString text;   // exiv2's rendering of the value
        double number = 0; // the first component as a number
        bool IsRational() const { return type == UnsignedRational || type == SignedRational; }
    };

    // 0 when the file's metadata was read (none is no error); non-zero when
    // the file cannot be read or exiv2 refuses it, with no records.
    int Create(const QString& path);
    int CreateFromData(const QByteArray& file);

    const std::vector<Record>& GetRecords() const { return m_records; }

private:
    std::vector<Record> m_records;
};

} // namespace ImageMeta
