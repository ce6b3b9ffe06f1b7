#pragma once

#include "platform/mfc/CPoint.h"

namespace Kernel {

// Size arithmetic shared by the bitmap kinds.
class CBaseBitmap
{
public:
    // The largest size with the picture's aspect ratio that fits inside the
    // box, never zero in either dimension (a picture smaller than the box
    // grows to touch it). A picture or box without area gives the box,
    // itself at least 1 by 1.
    static CSize GetThumbnailSize(const CSize& picture, const CSize& box);
};

} // namespace Kernel
