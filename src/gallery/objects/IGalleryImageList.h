#pragma once

#include "platform/mfc/CString.h"

// The editor's list of a set's images, told when an image's icon and
// caption are ready. Called on the cache worker thread that wrote the
// record.
class IGalleryImageList
{
public:
    virtual ~IGalleryImageList() = default;
    virtual void OnImageReady(int runtimeId, const CString& caption) = 0;
};
