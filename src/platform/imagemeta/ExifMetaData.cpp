/*
 * Copies a picture's Exif tags into plain records. Loading by path reads the file and passes its
 * bytes on to the loading from memory, which replaces the old records. A result of 1 means the
 * file could not be read, 2 that exiv2 failed on it.
 */
#include "platform/imagemeta/ExifMetaData.h"

#include "platform/imagemeta/Exiv2Image.h"
#include "platform/imagemeta/ImageMetadata.h"

namespace ImageMeta {

int ExifMetaData::Create(const QString& path)
{
    QByteArray file;
    if (!ImageMetadata::ReadFile(path, file)) {
        m_records.clear();
        return 1;
    }
    return CreateFromData(file);
}

int ExifMetaData::CreateFromData(const QByteArray& file)
{
    m_records.clear();
    try {
        const auto image = Exiv2Image::Open(file);
        if (!image.get())
            return 2;
        for (const Exiv2::Exifdatum& datum : image->exifData()) {
            Record record;
            record.key = QString::fromStdString(datum.key());
            record.type = int(datum.typeId());
            record.text = QString::fromStdString(datum.toString());
            // An empty tag has no first component to convert, so its number stays 0.
            if (datum.count() > 0)
                record.number = double(datum.toFloat(0));
            m_records.push_back(std::move(record));
        }
        return 0;
    } catch (...) {
        // Drops the tags copied before the exception, so a failure never leaves a partial list.
        m_records.clear();
        return 2;
    }
}

} // namespace ImageMeta
