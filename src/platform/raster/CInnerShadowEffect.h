#pragma once

#include "platform/raster/CShadowEffect.h"

// The inner shadow: the shadow of the object's surroundings falling inside
// it, painted on the object and clipped to it.
class CInnerShadowEffect : public CShadowEffect
{
    DECLARE_SERIAL(CInnerShadowEffect)

public:
    static const AttributeTable<CInnerShadowEffect>& GetAttributeTable();

    CInnerShadowEffect() = default;
    CInnerShadowEffect(const CInnerShadowEffect&) = default;

    int GetSlot() const override { return InnerShadow; }
    CLayerEffect* Clone() const override { return new CInnerShadowEffect(*this); }
    QRect GetVisibleArea(const QRect& object, double scale, double rotation) const override;
    bool NeedsObject() const override { return true; }
    void RenderBehind(const CEffectInput& input, QImage& canvas, QPoint canvasOrigin) const override;
    void RenderOnObject(const CEffectInput& input, QImage& layer, QPoint layerOrigin) const override;

protected:
};
