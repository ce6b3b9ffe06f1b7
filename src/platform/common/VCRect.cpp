/*
 * Puts rectangle edges in order, merges rectangles and passes them through a CVariant; a rectangle
 * counts as empty here when right <= left or bottom <= top.
 */
#include "platform/common/VCRect.h"

#include <algorithm>
#include <utility>

#include "platform/kernel/CVariant.h"

VCRect& VCRect::Normalize()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    return *this;
}

VCRect VCRect::Normalized() const
{
    VCRect r(*this);
    return r.Normalize();
}

VCRect& VCRect::Union(const RECT& other)
{
    const bool otherEmpty = other.right <= other.left || other.bottom <= other.top;
    if (otherEmpty)
        return *this;
    // An empty rectangle is overwritten, not merged, so its position has no influence: (0, 0, 0,
    // 0) joined with (10, 10, 20, 20) gives (10, 10, 20, 20), where min and max would give (0, 0,
    // 20, 20).
    if (right <= left || bottom <= top) {
        left = other.left;
        top = other.top;
        right = other.right;
        bottom = other.bottom;
        return *this;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
    return *this;
}

CVariant VCRect::ToVariant() const
{
    return CVariant(static_cast<const RECT&>(*this));
}

bool VCRect::FromVariant(const CVariant& value)
{
    RECT r;
    if (!value.ToRect(r))
        return false;
    *this = VCRect(r);
    return true;
}
