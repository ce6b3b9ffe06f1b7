#pragma once

#include "platform/raster/CBlendedEffect.h"

// A colour laid over the whole object with a blend mode and an opacity.
class CColourFillEffect : public CBlendedEffect
{
    DECLARE_SERIAL(CColourFillEffect)

public:
    CColourFillEffect() : CBlendedEffect(0, 255, 0xFF0000) {}
    CColourFillEffect(const CColourFillEffect&) = default;

    int GetSlot() const override { return ColourFill; }
    CLayerEffect* Clone() const override { return new CColourFillEffect(*this); }
    bool NeedsObject() const override { return true; }
    void RenderOnObject(const CEffectInput& input, QImage& layer, QPoint layerOrigin) const override;

protected:
    DWORD DefaultColour() const override { return 0xFF0000; }
};
