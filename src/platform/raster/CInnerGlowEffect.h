/*
 * Adds a slot and the rendering on the object to the glow base. Colour, radius, opacity and blend
 * mode are inherited, so a clone needs only the copy constructor.
 */
#pragma once

#include "platform/raster/CGlowEffect.h"

// The inner glow, painted on the object from its edge inwards.
class CInnerGlowEffect : public CGlowEffect
{
    DECLARE_SERIAL(CInnerGlowEffect)

public:
    static const AttributeTable<CInnerGlowEffect>& GetAttributeTable();

    CInnerGlowEffect() = default;
    CInnerGlowEffect(const CInnerGlowEffect&) = default;

    int GetSlot() const override { return InnerGlow; }
    CLayerEffect* Clone() const override { return new CInnerGlowEffect(*this); }
    bool NeedsObject() const override { return true; }
    void RenderOnObject(const CEffectInput& input, QImage& layer, QPoint layerOrigin) const override;

protected:
};
