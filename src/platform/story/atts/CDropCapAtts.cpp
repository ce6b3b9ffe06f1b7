#include "platform/story/atts/CDropCapAtts.h"

#include "platform/story/PropertyObjects.h"

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"

namespace Story {

IMPLEMENT_SERIAL(CDropCapAtts, CAtt, 0)

void CDropCapAtts::SetGlyphAttsDelta(const CGlyphAttsDelta* delta)
{
    m_delta = (delta && !delta->IsEmpty()) ? delta->GetImmutable() : Kernel::CPtr<const CGlyphAttsDelta>();
}

size_t CDropCapAtts::GetHash() const
{
    return HashCombine(0xDC, m_delta ? m_delta->GetHash() : 0);
}

bool CDropCapAtts::IsEqual(const CAtt& other) const
{
    const auto& o = static_cast<const CDropCapAtts&>(other);
    return m_delta == o.m_delta || (m_delta && o.m_delta && *m_delta == *o.m_delta);
}

// Schema 0: a flag, then the glyph delta when set.
void CDropCapAtts::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << bool(m_delta);
        if (m_delta)
            CGlyphAttsDelta(*m_delta).Serialize(ar);
        return;
    }
    bool present = false;
    ar >> present;
    CGlyphAttsDelta delta;
    if (present)
        delta.Serialize(ar);
    SetGlyphAttsDelta(&delta);
}

bool CDropCapAtts::ExchangeProperties(PropertyExchange& ex)
{
    // A missing key gives the default whether or not the pass fills them.
    return Attributes::ExchangeWhole(ex, *this, true, &CDropCapAtts::ExchangeValues);
}

bool CDropCapAtts::ExchangeValues(PropertyExchange& ex)
{
    std::unique_ptr<CGlyphAttsDelta> delta;
    if (!ExchangeDelta(ex, CString(u"Atts"), m_delta.get(), delta))
        return false;
    if (ex.IsLoading())
        SetGlyphAttsDelta(delta.get());
    return true;
}

} // namespace Story
