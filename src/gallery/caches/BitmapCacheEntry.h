#pragma once

#include <cstdint>

#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

// One thumbnail of the bitmap cache, with the file's last write when it was
// stored (0 when that could not be read).
struct BitmapCacheEntry
{
    CString path;
    std::int64_t fileTime = 0;
    Kernel::CPtr<VorelGDI::CBitmap> bitmap;
};
