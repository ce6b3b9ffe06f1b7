#pragma once

#include "platform/kernel/CPtr.h"

namespace VorelGDI {

class CBitmap;

// A new bitmap of the same depth and resolution at the size, the pixels
// filtered smoothly (every resample type but 0, nearest neighbour); null
// for a size below one pixel or a bitmap without pixels of its own.
Kernel::CPtr<CBitmap> CreateResizedClone(const CBitmap& bitmap, int width, int height, int resampleType);

} // namespace VorelGDI
