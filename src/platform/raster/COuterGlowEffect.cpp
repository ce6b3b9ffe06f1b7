/*
 * Paints a glow that spreads past the object by the reach of its blur. GetVisibleArea reports that
 * spread and RenderBehind paints it, both working the reach out from the same radius and scale.
 */
#include "platform/raster/COuterGlowEffect.h"

#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CEffectInput.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(COuterGlowEffect, CGlowEffect, 1)

// The kind holds nothing of its own.
const AttributeTable<COuterGlowEffect>& COuterGlowEffect::GetAttributeTable()
{
    static const AttributeTable<COuterGlowEffect> table(RUNTIME_CLASS(COuterGlowEffect), &CBlurredAlphaEffect::GetAttributeTable());
    return table;
}

QRect COuterGlowEffect::GetVisibleArea(const QRect& object, double scale, double) const
{
    if (object.isEmpty())
        return QRect();
    const int reach = CAlphaBlur::Reach(ToPixels(GetRadius(), scale));
    return object.adjusted(-reach, -reach, reach, reach);
}

void COuterGlowEffect::RenderBehind(const CEffectInput& input, QImage& canvas, QPoint canvasOrigin) const
{
    // Must stay in step with GetVisibleArea: a larger reach here would paint outside the area
    // reported there.
    const int reach = CAlphaBlur::Reach(ToPixels(GetRadius(), input.Scale()));
    PaintCoverage(input, reach + 1, canvas, canvasOrigin, QPoint(0, 0));
}
