#pragma once

#include <cstddef>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

namespace Story {

// Mixes a value into a running hash; used by every attribute so that hashes
// of composite values spread well.
inline size_t HashCombine(size_t seed, size_t value)
{
    return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

// A length scaled by factor, rounded and held inside the int range.
int ScaleLength(int value, double factor);

// An object-valued text attribute. Attributes are shared by reference once
// handed to an attribute set and never change after that: changes are made
// on the copy BaseGetMutable gives. Sets are shared by equality, so equality
// and GetHash must agree and must take every field that changes what is
// shown.
class CAtt : public VCObject, public PropertyExchangeHandler, public Kernel::CRefCount
{
    DECLARE_DYNAMIC(CAtt)
public:
    ~CAtt() override = default;

    virtual size_t GetHash() const = 0;
    // Same run-time class and equal fields; attributes of other classes are
    // unequal.
    virtual bool operator==(const CAtt& other) const;
    bool operator!=(const CAtt& other) const { return !(*this == other); }
    // Whether scaling text by (sx, sy) changes this attribute; when not, the
    // scaled text keeps sharing it.
    virtual bool IsScalable(double sx, double sy) const;
    // The attribute for text scaled by (sx, sy); a plain copy by default.
    virtual Kernel::CPtr<CAtt> MakeScaled(double sx, double sy) const;
    // A new, unshared copy that may be changed.
    Kernel::CPtr<CAtt> BaseGetMutable() const { return Kernel::CPtr<CAtt>(Clone()); }
    virtual CAtt* Clone() const = 0;

    void Serialize(CArchive& ar) override;
    // An attribute's keys, after its base's; none of its own here.
    bool ExchangeProperties(PropertyExchange&) override { return true; }

protected:
    CAtt() = default;
    CAtt(const CAtt& other) : VCObject(other), PropertyExchangeHandler(), Kernel::CRefCount() {}
    // Assigning copies the value; the reference count stays the object's.
    CAtt& operator=(const CAtt& other)
    {
        VCObject::operator=(other);
        return *this;
    }
    // Called only with an attribute of the same run-time class.
    virtual bool IsEqual(const CAtt& other) const = 0;
};

// Equal pointers, or both present and equal attributes.
bool AttEquals(const CAtt* a, const CAtt* b);
size_t AttHash(const CAtt* a);

} // namespace Story
