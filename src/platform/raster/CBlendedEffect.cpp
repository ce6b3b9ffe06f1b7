#include "platform/raster/CBlendedEffect.h"

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CEffectBlend.h"

IMPLEMENT_DYNAMIC(CBlendedEffect, CLayerEffect)

void CBlendedEffect::SetBlendMode(int mode)
{
    if (CEffectBlend::IsValidMode(mode))
        m_nBlendMode = mode;
}

bool CBlendedEffect::IsEqual(const CLayerEffect& other) const
{
    if (!CLayerEffect::IsEqual(other))
        return false;
    const auto& o = static_cast<const CBlendedEffect&>(other);
    return m_nBlendMode == o.m_nBlendMode && m_nOpacity == o.m_nOpacity && m_dwColour == o.m_dwColour;
}

void CBlendedEffect::SerializeFields(CArchive& ar)
{
    VCFF::SerializeAsWord(ar, m_nBlendMode);
    VCFF::Serialize(ar, m_nOpacity);
    VCFF::Serialize(ar, m_dwColour);
}

bool CBlendedEffect::ExchangeFields(PropertyExchange& ex)
{
    return VorelGDI::Props::Exchange(ex, u"BlendMode", m_nBlendMode, DefaultBlendMode()) &&
           VorelGDI::Props::Exchange(ex, u"Opacity", m_nOpacity, DefaultOpacity()) &&
           VorelGDI::Props::Exchange(ex, u"Colour", m_dwColour, DefaultColour());
}

bool CBlendedEffect::IsValid() const
{
    return CEffectBlend::IsValidMode(m_nBlendMode) && m_dwColour <= 0xFFFFFF;
}
