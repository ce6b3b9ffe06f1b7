/*
 * Renders a glow inside the object by blurring the area it does not cover and painting the result
 * back over it. The blur carries that outside coverage across the edge, and painting atop keeps
 * the layer's alpha.
 */
#include "platform/raster/CInnerGlowEffect.h"

#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CEffectInput.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CInnerGlowEffect, CGlowEffect, 1)

// The kind holds nothing of its own.
const AttributeTable<CInnerGlowEffect>& CInnerGlowEffect::GetAttributeTable()
{
    // The parent table is that of CBlurredAlphaEffect, because CGlowEffect declares none.
    static const AttributeTable<CInnerGlowEffect> table(RUNTIME_CLASS(CInnerGlowEffect), &CBlurredAlphaEffect::GetAttributeTable());
    return table;
}

void CInnerGlowEffect::RenderOnObject(const CEffectInput& input, QImage& layer, QPoint layerOrigin) const
{
    const int reach = CAlphaBlur::Reach(ToPixels(GetRadius(), input.Scale()));
    // The extra pixel beyond the reach leaves a margin of uncovered area around the object even
    // when the reach is 0.
    CAlphaMask mask = CAlphaMask::FromImage(input.Object(), input.Origin(), reach + 1, true);
    BlurAndStrengthen(mask, input.Scale());
    CEffectBlend::PaintMask(layer, layerOrigin, mask, GetColour(), GetOpacity(), GetBlendMode(), true);
}
