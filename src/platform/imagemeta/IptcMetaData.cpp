/*
 * Lists a picture's IPTC data sets as pairs of key and text. Loading by path reads the file and
 * passes its bytes to the loading from memory; a non-zero result leaves the list empty.
 */
#include "platform/imagemeta/IptcMetaData.h"

#include "platform/imagemeta/Exiv2Image.h"
#include "platform/imagemeta/ImageMetadata.h"

namespace ImageMeta {

int IptcMetaData::Create(const QString& path)
{
    QByteArray file;
    if (!ImageMetadata::ReadFile(path, file)) {
        // Otherwise a reused object would still show the previous picture's records.
        m_records.clear();
        return 1;
    }
    return CreateFromData(file);
}

int IptcMetaData::CreateFromData(const QByteArray& file)
{
    m_records.clear();
    try {
        const auto image = Exiv2Image::Open(file);
        if (!image.get())
            return 2;
        for (const Exiv2::Iptcdatum& datum : image->iptcData())
            m_records.emplace_back(QString::fromStdString(datum.key()), QString::fromStdString(datum.toString()));
        return 0;
    } catch (...) {
        // Some pairs may have been added before the exception.
        m_records.clear();
        return 2;
    }
}

} // namespace ImageMeta
