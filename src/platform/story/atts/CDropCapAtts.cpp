#include "platform/story/atts/CDropCapAtts.h"

#include "platform/story/PropertyObjects.h"

#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"

namespace Story {

IMPLEMENT_SERIAL(CDropCapAtts, CAtt, 0)

namespace {

using HeldDelta = Kernel::CPtr<const CGlyphAttsDelta>;

// An empty delta is held as none.
HeldDelta Held(const CGlyphAttsDelta* delta)
{
    return (delta && !delta->IsEmpty()) ? delta->GetImmutable() : HeldDelta();
}

// The drop cap's delta: the property form's object child, the archive's
// presence flag and then the delta. Held deltas are shared and immutable,
// so a copy shares them.
struct DropCapDelta
{
    using Value = HeldDelta;
    bool Exchange(PropertyExchange& ex, const char16_t* key, HeldDelta& value, const HeldDelta&) const
    {
        std::unique_ptr<CGlyphAttsDelta> loaded;
        if (!ExchangeDelta(ex, CString(key), value.get(), loaded))
            return false;
        if (ex.IsLoading())
            value = Held(loaded.get());
        return true;
    }
    void Serialize(CArchive& ar, HeldDelta& value) const
    {
        if (ar.IsStoring()) {
            ar << bool(value);
            if (value)
                CGlyphAttsDelta(*value).Serialize(ar);
            return;
        }
        bool present = false;
        ar >> present;
        CGlyphAttsDelta delta;
        if (present)
            delta.Serialize(ar);
        value = Held(&delta);
    }
    bool Equal(const HeldDelta& a, const HeldDelta& b) const { return a == b || (a && b && *a == *b); }
    HeldDelta Clone(const HeldDelta& value) const { return value; }
    HeldDelta Other(const HeldDelta&, int seed) const
    {
        CGlyphAttsDelta delta;
        delta.Add(GlyphInt::Size, 9000 + 500 * seed);
        return Held(&delta);
    }
};

} // namespace

const AttributeTable<CDropCapAtts>& CDropCapAtts::GetAttributeTable()
{
    static const AttributeTable<CDropCapAtts> table(
        RUNTIME_CLASS(CDropCapAtts), nullptr,
        Attr::Field(&CDropCapAtts::m_delta, u"Atts", DropCapDelta{}, HeldDelta(), Attr::Stored));
    return table;
}

void CDropCapAtts::SetGlyphAttsDelta(const CGlyphAttsDelta* delta)
{
    m_delta = Held(delta);
}

size_t CDropCapAtts::GetHash() const
{
    return HashCombine(0xDC, m_delta ? m_delta->GetHash() : 0);
}

bool CDropCapAtts::IsEqual(const CAtt& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const CDropCapAtts&>(other));
}

// Schema 0: a flag, then the glyph delta when set.
void CDropCapAtts::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool CDropCapAtts::ExchangeProperties(PropertyExchange& ex)
{
    // A missing key gives the default whether or not the pass fills them.
    return Attributes::ExchangeWhole(ex, *this, true, &CDropCapAtts::ExchangeValues);
}

bool CDropCapAtts::ExchangeValues(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

} // namespace Story
