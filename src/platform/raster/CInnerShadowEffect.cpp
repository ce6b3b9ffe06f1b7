/*
 * Casts a shadow from the object's surroundings onto the object: the inverted coverage is shifted,
 * blurred and painted atop the layer. The behind-the-object pass and the visible area of the
 * shadow base are overridden to be empty, so all painting happens in RenderOnObject.
 */
#include "platform/raster/CInnerShadowEffect.h"

#include <cstdlib>

#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CEffectInput.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CInnerShadowEffect, CShadowEffect, 1)

// The kind holds nothing of its own.
const AttributeTable<CInnerShadowEffect>& CInnerShadowEffect::GetAttributeTable()
{
    static const AttributeTable<CInnerShadowEffect> table(RUNTIME_CLASS(CInnerShadowEffect), &CShadowEffect::GetAttributeTable());
    return table;
}

QRect CInnerShadowEffect::GetVisibleArea(const QRect&, double, double) const
{
    // The shadow stays within the object, so it claims no area of its own.
    return QRect();
}

void CInnerShadowEffect::RenderBehind(const CEffectInput&, QImage&, QPoint) const
{
}

void CInnerShadowEffect::RenderOnObject(const CEffectInput& input, QImage& layer, QPoint layerOrigin) const
{
    const QPoint offset = GetPixelOffset(input.Scale(), input.Rotation());
    const int reach = CAlphaBlur::Reach(ToPixels(GetRadius(), input.Scale()));
    // The pad must cover the shift as well as the blur. With reach 6 and offset (3, -8) it is 6 +
    // 8 + 1 = 15, which still leaves 7 pixels on the side the mask moves away from.
    const int pad = reach + std::max(std::abs(offset.x()), std::abs(offset.y())) + 1;
    // The surroundings are everything the object does not cover.
    CAlphaMask mask = CAlphaMask::FromImage(input.Object(), input.Origin(), pad, true);
    // Moving the origin shifts the whole mask without touching its pixels.
    mask.SetOrigin(mask.Origin() + offset);
    BlurAndStrengthen(mask, input.Scale());
    CEffectBlend::PaintMask(layer, layerOrigin, mask, GetColour(), GetOpacity(), GetBlendMode(), true);
}
