/*
 * Loads and saves picture metadata by path, turning "vmf" files away before any metadata is read
 * or written.
 */
#include "gallery/ui/ImageMetaDataFiles.h"

#include <QFileInfo>

namespace {

bool IsMetafile(const CString& path)
{
    return QFileInfo(path.ToQString()).suffix() == QLatin1String("vmf");
}

} // namespace

std::unique_ptr<ImageMeta::XmpMetaData> ImageMetaDataFiles::LoadImageMetaData(const CString& path)
{
    if (IsMetafile(path))
        return nullptr;
    auto metadata = std::make_unique<ImageMeta::XmpMetaData>();
    // Any result but Ok discards the new object, so callers need only test for null.
    if (metadata->Create(path.ToQString()) != ImageMeta::XmpMetaData::Ok)
        return nullptr;
    return metadata;
}

bool ImageMetaDataFiles::SaveImageMetaData(const CString& path, const ImageMeta::XmpMetaData& metadata)
{
    return !IsMetafile(path) && metadata.Save(path.ToQString());
}
