#include "platform/story/atts/CDropCapAtts.h"

#include "platform/common/VCFF.h"
#include "platform/gdi/PropertyValues.h"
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

bool CDropCapAtts::GetProperties(IClassProperty* node)
{
    if (!CAtt::GetProperties(node))
        return false;
    if (m_delta) {
        CGlyphAttsDelta copy(*m_delta);
        VorelGDI::Props::WriteObject(node, CString(u"Atts"), &copy);
    }
    return true;
}

bool CDropCapAtts::SetProperties(IClassProperty* node)
{
    if (!CAtt::SetProperties(node))
        return false;
    bool found = false;
    IPropHandler* handler =
        VorelGDI::Props::ReadObject(node, CString(u"Atts"), RUNTIME_CLASS(CGlyphAttsDelta), found);
    if (!found) {
        m_delta = nullptr;
        return true;
    }
    auto* delta = dynamic_cast<CGlyphAttsDelta*>(handler);
    if (!delta)
        return false;
    SetGlyphAttsDelta(delta);
    delete delta;
    return true;
}

} // namespace Story
