#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace ImageMeta {

// A picture's IPTC data sets in file order, each as its exiv2 key
// ("Iptc.Application2.Keywords") and text; repeatable sets stay apart.
class IptcMetaData
{
public:
    using Records = std::vector<std::pair<QString, QString>>;

    // 0 when the file's metadata was read (none is no error); non-zero when
    // the file cannot be read or exiv2 refuses it, with no records.
    int Create(const QString& path);
    int CreateFromData(const QByteArray& file);

    const Records& GetRecords() const { return m_records; }

private:
    Records m_records;
};

} // namespace ImageMeta
