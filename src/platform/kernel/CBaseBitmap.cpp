/*
 * Fits a picture's proportions into a box using integer arithmetic alone.
 */
#include "platform/kernel/CBaseBitmap.h"

#include <algorithm>

namespace Kernel {

CSize CBaseBitmap::GetThumbnailSize(const CSize& picture, const CSize& box)
{
    // 64-bit sides keep the cross products below from overflowing int.
    const long long boxWidth = std::max(1, box.cx);
    const long long boxHeight = std::max(1, box.cy);
    if (picture.cx <= 0 || picture.cy <= 0)
        return CSize(int(boxWidth), int(boxHeight));
    // Whichever side binds takes the box's length; the other is rounded.
    if (picture.cx * boxHeight >= picture.cy * boxWidth) {
        // Doubling and adding the divisor rounds halves up: 200 by 75 in a 100 by 100 box gives
        // 15200 / 400 = 38.
        const long long height = (picture.cy * boxWidth * 2 + picture.cx) / (2LL * picture.cx);
        return CSize(int(boxWidth), int(std::clamp(height, 1LL, boxHeight)));
    }
    const long long width = (picture.cx * boxHeight * 2 + picture.cy) / (2LL * picture.cy);
    return CSize(int(std::clamp(width, 1LL, boxWidth)), int(boxHeight));
}

} // namespace Kernel
