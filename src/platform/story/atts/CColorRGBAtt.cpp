#include "platform/story/atts/CColorRGBAtt.h"

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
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

bool CColorRGBAtt::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeWhole(ex, *this, false, &CColorRGBAtt::ExchangeValues);
}

bool CColorRGBAtt::ExchangeValues(PropertyExchange& ex)
{
    return VorelGDI::Props::Exchange(ex, CString(u"RGB"), m_rgb, 0) && (ex.IsStoring() || m_rgb <= 0xFFFFFF);
}

} // namespace Story
