#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"

class DornelDoc;
class DrawObject;

namespace VorelGDI {
class CLtBitmap;
}

// The side of a design's preview in pixels.
constexpr int kGalleryPreviewSize = 100;

// The objects drawn as they lie on the page, scaled to fit a transparent
// 100 by 100 pixel bitmap keeping their proportions; null for no objects.
// With a document, its queued object moves are applied first and its font
// map is used. The objects are not changed.
Kernel::CPtr<VorelGDI::CLtBitmap> RenderObjectsThumbnail(DornelDoc* document, const std::vector<DrawObject*>& objects);
