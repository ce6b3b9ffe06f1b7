#include "platform/raster/CColourFillEffect.h"

#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CEffectInput.h"

IMPLEMENT_SERIAL(CColourFillEffect, CBlendedEffect, 1)

void CColourFillEffect::RenderOnObject(const CEffectInput& input, QImage& layer, QPoint layerOrigin) const
{
    // Painted atop, so the object's own coverage is the clip.
    const CAlphaMask all(input.ObjectRect(), 255);
    CEffectBlend::PaintMask(layer, layerOrigin, all, GetColour(), GetOpacity(), GetBlendMode(), true);
}
