#pragma once

#include <functional>

#include "platform/kernel/CPtr.h"

class QImage;

namespace VorelGDI {

class CBitmap;
class IBitmapResampler;

// Fills the destination from the source through the resampler; false
// stops (a cancelled or failed run).
using ResampleRun = std::function<bool(const IBitmapResampler& resampler, const QImage& source, QImage& destination)>;

// A new bitmap of the same depth and resolution at the size, the pixels
// filtered smoothly (every resample type but 0, nearest neighbour); null
// for a size below one pixel or a bitmap without pixels of its own.
Kernel::CPtr<CBitmap> CreateResizedClone(const CBitmap& bitmap, int width, int height, int resampleType);
// The same with the caller's filter, run as the caller runs it (with its
// progress); null also when the run stops.
Kernel::CPtr<CBitmap> CreateResizedClone(const CBitmap& bitmap, int width, int height,
                                         const IBitmapResampler& resampler, const ResampleRun& run);

} // namespace VorelGDI
