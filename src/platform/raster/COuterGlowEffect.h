/*
 * Declares the glow kind that fills the OuterGlow slot, reports its extent through GetVisibleArea
 * and paints through RenderBehind. It adds no fields, so Clone needs only the copy constructor.
 */
#pragma once

#include "platform/raster/CGlowEffect.h"

// The outer glow, painted behind the object around its edge.
class COuterGlowEffect : public CGlowEffect
{
    DECLARE_SERIAL(COuterGlowEffect)

public:
    static const AttributeTable<COuterGlowEffect>& GetAttributeTable();

    COuterGlowEffect() = default;
    COuterGlowEffect(const COuterGlowEffect&) = default;

    int GetSlot() const override { return OuterGlow; }
    CLayerEffect* Clone() const override { return new COuterGlowEffect(*this); }
    QRect GetVisibleArea(const QRect& object, double scale, double rotation) const override;
    void RenderBehind(const CEffectInput& input, QImage& canvas, QPoint canvasOrigin) const override;

protected:
};
