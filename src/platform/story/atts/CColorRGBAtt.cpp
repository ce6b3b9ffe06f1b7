#include "platform/story/atts/CColorRGBAtt.h"

#include "platform/common/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"

namespace Story {

IMPLEMENT_SERIAL(CColorRGBAtt, CColorAtt, 0)

DWORD CColorRGBAtt::SetRGB(DWORD rgb)
{
    const DWORD old = m_rgb;
    m_rgb = rgb & 0xFFFFFF;
    return old;
}

size_t CColorRGBAtt::GetHash() const
{
    return HashCombine(0xC01, m_rgb);
}

bool CColorRGBAtt::IsEqual(const CAtt& other) const
{
    return m_rgb == static_cast<const CColorRGBAtt&>(other).m_rgb;
}

void CColorRGBAtt::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    DWORD rgb = m_rgb;
    VCFF::Serialize(ar, rgb);
    m_rgb = rgb & 0xFFFFFF;
}

bool CColorRGBAtt::GetProperties(IClassProperty* node)
{
    if (!CAtt::GetProperties(node))
        return false;
    VorelGDI::Props::WriteULong(node, CString(u"RGB"), m_rgb, 0);
    return true;
}

bool CColorRGBAtt::SetProperties(IClassProperty* node)
{
    if (!CAtt::SetProperties(node))
        return false;
    DWORD rgb = m_rgb;
    if (!VorelGDI::Props::ReadULong(node, CString(u"RGB"), rgb, 0) || rgb > 0xFFFFFF)
        return false;
    m_rgb = rgb;
    return true;
}

} // namespace Story
