#pragma once

#include "platform/raster/CBlendedEffect.h"
#include "platform/raster/CEffectGradient.h"

// A colour laid over the whole object with a blend mode and an opacity, or
// a gradient across the object in place of the colour.
class CColourFillEffect : public CBlendedEffect
{
    DECLARE_SERIAL(CColourFillEffect)

public:
    static const AttributeTable<CColourFillEffect>& GetAttributeTable();

    CColourFillEffect() : CBlendedEffect(0, 255, 0xFF0000) {}
    CColourFillEffect(const CColourFillEffect&) = default;

    int GetSlot() const override { return ColourFill; }
    CLayerEffect* Clone() const override { return new CColourFillEffect(*this); }
    bool IsEqual(const CLayerEffect& other) const override;
    bool NeedsObject() const override { return true; }
    void RenderOnObject(const CEffectInput& input, QImage& layer, QPoint layerOrigin) const override;

    // The gradient painted instead of the colour; null for none.
    const Kernel::CGradient* GetGradient() const { return m_Gradient.Get(); }
    void SetGradient(const Kernel::CGradient* gradient) { m_Gradient.Set(gradient); }

protected:
    DWORD DefaultColour() const override { return 0xFF0000; }
    int GetStoredSchema() const override { return m_Gradient.IsSet() ? 2 : 1; }
    int GetNewestSchema() const override { return 2; }
    void SerializeFields(CArchive& ar) override;
    bool ExchangeFields(PropertyExchange& ex) override;

private:
    CEffectGradient m_Gradient;
};
