/*
 * Supplies the shared parts of attribute equality, copying and scaling, which concrete attributes
 * complete through Clone, GetHash and IsEqual.
 */
#include "platform/story/atts/CAtt.h"

#include <cmath>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"

namespace Story {

IMPLEMENT_DYNAMIC(CAtt, VCObject)

bool CAtt::operator==(const CAtt& other) const
{
    if (this == &other)
        return true;
    // The class test must come first, since IsEqual may cast its argument to its own class.
    return GetRuntimeClass() == other.GetRuntimeClass() && IsEqual(other);
}

bool CAtt::IsScalable(double, double) const
{
    return false;
}

Kernel::CPtr<CAtt> CAtt::MakeScaled(double, double) const
{
    return Kernel::CPtr<CAtt>(Clone());
}

void CAtt::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
}

int ScaleLength(int value, double factor)
{
    const double scaled = std::round(value * factor);
    // Clamping happens on the double, because converting one outside the int range is undefined:
    // 2000000000 scaled by 2 gives 2147483647.
    if (scaled >= 2147483647.0)
        return 2147483647;
    if (scaled <= -2147483648.0)
        return -2147483647 - 1;
    return int(scaled);
}


bool AttEquals(const CAtt* a, const CAtt* b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    return *a == *b;
}

size_t AttHash(const CAtt* a)
{
    return a ? a->GetHash() : 0;
}

} // namespace Story
