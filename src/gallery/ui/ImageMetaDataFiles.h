#pragma once

#include <memory>

#include "platform/imagemeta/XmpMetaData.h"
#include "platform/mfc/CString.h"

// A picture's keywords and rating as the tag editor and the image control
// read and write them. The program's own metafiles ("vmf") carry none it
// can read or write.
class ImageMetaDataFiles
{
public:
    // Null when the picture's metadata cannot be read.
    static std::unique_ptr<ImageMeta::XmpMetaData> LoadImageMetaData(const CString& path);
    // Written through a copy beside the picture that then replaces it;
    // false, with the picture as it was, when that fails.
    static bool SaveImageMetaData(const CString& path, const ImageMeta::XmpMetaData& metadata);
};
