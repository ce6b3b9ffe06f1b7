#include "gallery/albums/ReadImageMetadata.h"

#include <QFile>

#include "gallery/albums/CImageTagList.h"
#include "platform/imagemeta/ImageMetadata.h"

void ReadImageMetadata(const CString& path, CImageTagList& tags)
{
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly) || file.size() > ImageMeta::ImageMetadata::MaxFileSize)
        return;
    ImageMeta::ImageMetadata::Items items;
    ImageMeta::ImageMetadata::ReadItems(file.readAll(), items);
    for (const auto& [key, value] : items)
        tags.Add(CString(key), CString(value));
}
