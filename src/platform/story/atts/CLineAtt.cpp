#include "platform/story/atts/CLineAtt.h"

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Story {

IMPLEMENT_SERIAL(CLineAtt, CAtt, 0)

int CLineAtt::GetRuleHeight() const
{
    return IsShown() ? m_nWidth + m_nGap : 0;
}

bool CLineAtt::IsShown() const
{
    return m_bEnabled && m_nWidth > 0;
}

size_t CLineAtt::GetHash() const
{
    size_t h = HashCombine(0x11E, size_t(unsigned(m_nWidth)));
    h = HashCombine(h, m_rgb);
    h = HashCombine(h, size_t(unsigned(m_nGap)));
    return HashCombine(h, m_bEnabled ? 1 : 0);
}

bool CLineAtt::IsEqual(const CAtt& other) const
{
    const auto& o = static_cast<const CLineAtt&>(other);
    return m_nWidth == o.m_nWidth && m_rgb == o.m_rgb && m_nGap == o.m_nGap && m_bEnabled == o.m_bEnabled;
}

bool CLineAtt::IsScalable(double, double sy) const
{
    return sy != 1.0 && (m_nWidth != 0 || m_nGap != 0);
}

Kernel::CPtr<CAtt> CLineAtt::MakeScaled(double, double sy) const
{
    auto* scaled = new CLineAtt(*this);
    scaled->m_nWidth = ScaleLength(m_nWidth, sy);
    scaled->m_nGap = ScaleLength(m_nGap, sy);
    return Kernel::CPtr<CAtt>(scaled);
}

// Schema 0: width (LONG), colour word (DWORD), gap (LONG), enabled (bool).
void CLineAtt::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << LONG(m_nWidth) << m_rgb << LONG(m_nGap) << m_bEnabled;
        return;
    }
    LONG width = 0, gap = 0;
    DWORD rgb = 0;
    bool enabled = true;
    ar >> width >> rgb >> gap >> enabled;
    if (rgb > 0xFFFFFF)
        throw CArchiveException(CArchiveException::badIndex);
    m_nWidth = width;
    m_rgb = rgb;
    m_nGap = gap;
    m_bEnabled = enabled;
}

bool CLineAtt::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeWhole(ex, *this, false, &CLineAtt::ExchangeValues);
}

bool CLineAtt::ExchangeValues(PropertyExchange& ex)
{
    using VorelGDI::Props::Exchange;
    return Exchange(ex, CString(u"Width"), m_nWidth, 0) && Exchange(ex, CString(u"RGB"), m_rgb, 0) &&
           (ex.IsStoring() || m_rgb <= 0xFFFFFF) && Exchange(ex, CString(u"Gap"), m_nGap, 0) &&
           Exchange(ex, CString(u"Enabled"), m_bEnabled, true);
}

} // namespace Story
