#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

#include <cstdint>

namespace VorelGDI {
class CLtBitmap;
}

// How gallery images become pixels of a size: the subsampling level a
// source is decoded at, the fitting into a box and the export names.

// The largest power-of-two reduction (up to the program's maximum
// subsampling level) that keeps the source at least as large as the box; 0
// for a box or source without area.
int GallerySubsampleLevel(int boxWidth, int boxHeight, int sourceWidth, int sourceHeight);

// A copy no larger than the box: a bitmap that fits is copied unchanged
// (never enlarged); else it is resampled smoothly to the box, or with
// keepAspect to the largest size of its own shape inside it. Null for no
// bitmap, or a box it cannot be made to fit.
Kernel::CPtr<VorelGDI::CLtBitmap> FitGalleryBitmap(const VorelGDI::CLtBitmap* bitmap, int boxWidth,
                                                   int boxHeight, bool keepAspect);

// The bitmap's checksum folded to 16 bits: what the export name starts
// from, so equal pictures share a name.
std::uint16_t GalleryChecksum16(const VorelGDI::CLtBitmap& bitmap);

// The export base name for the bitmap in the folder: its 16-bit checksum in
// lower-case hexadecimal, counted on (wrapping at 16 bits) past names whose
// ".jpg" the folder holds. Empty when every one is taken. Returned by value:
// the load threads of two galleries call it at once.
CString MakeGalleryExportName(const VorelGDI::CLtBitmap& bitmap, const CString& folder);
CString MakeGalleryExportName(std::uint16_t checksum, const CString& folder);
