/*
 * Keeps the blend mode, opacity and colour shared by effects that paint a single colour, and
 * compares, archives and exchanges them through one attribute table.
 */
#include "platform/raster/CBlendedEffect.h"

#include "platform/raster/CEffectBlend.h"
#include "platform/raster/EffectRows.h"

IMPLEMENT_DYNAMIC(CBlendedEffect, CLayerEffect)

void CBlendedEffect::SetBlendMode(int mode)
{
    if (CEffectBlend::IsValidMode(mode))
        m_nBlendMode = mode;
}

const AttributeTable<CBlendedEffect>& CBlendedEffect::GetAttributeTable()
{
    using namespace Attr;
    using Self = CBlendedEffect;
    // Opacity and colour take their defaults from virtual methods, so a derived class can supply
    // its own without a table of its own for them. The blend mode defaults to 0 for all.
    static const AttributeTable<Self> table(RUNTIME_CLASS(CBlendedEffect), &CLayerEffect::GetAttributeTable(),
        Field(&Self::m_nBlendMode, u"BlendMode", EffectRows::Choice(0, CEffectBlend::LastMode), 0, Stored),
        FieldWithKindDefault(&Self::m_nOpacity, &Self::DefaultOpacity, u"Opacity", EffectRows::Opacity{}, Stored),
        FieldWithKindDefault(&Self::m_dwColour, &Self::DefaultColour, u"Colour", EffectRows::Colour{}, Stored));
    return table;
}

bool CBlendedEffect::IsEqual(const CLayerEffect& other) const
{
    return CLayerEffect::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const CBlendedEffect&>(other));
}

void CBlendedEffect::SerializeFields(CArchive& ar)
{
    EffectRows::Serialize(GetAttributeTable(), ar, *this, GetArchiveSchema());
}

bool CBlendedEffect::ExchangeFields(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool CBlendedEffect::IsValid() const
{
    // SetColour masks off the top byte, but a colour read by other means may still have it set.
    return CEffectBlend::IsValidMode(m_nBlendMode) && m_dwColour <= 0xFFFFFF;
}
