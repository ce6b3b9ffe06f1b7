#pragma once

#include "platform/raster/CFilterParams.h"

template <typename Owner> class AttributeTable;

// Hue, saturation and lightness, applied at draw time, each 0 changing
// nothing. In the pixel's HSL form (0 to 255 for saturation and lightness):
// the hue turns by `hue` degrees (-180 to 180; grey pixels have none);
// saturation becomes s * (100 + saturation) / 100 (saturation -100 to 100);
// lightness moves toward white by l' = l + (255 - l) * lightness / 100 for a
// positive value, toward black by l' = l * (100 + lightness) / 100 for a
// negative one (-100 to 100). Results are clamped; alpha stays.
class CHSLParams : public CFilterParams
{
    DECLARE_SERIAL(CHSLParams)

public:
    static const AttributeTable<CHSLParams>& GetAttributeTable();
    static constexpr int MaxHue = 180;
    static constexpr int MaxAmount = 100;

    CHSLParams() = default;
    // Throws CInvalidArgException outside the ranges.
    CHSLParams(int hue, int saturation, int lightness);
    CHSLParams(const CHSLParams&) = default;

    int GetType() const override { return TypeHSL; }
    CFilterParams* Clone() const override { return new CHSLParams(*this); }
    bool CanApplyAtDrawTime() const override { return true; }
    CEffectFilter* CreateFilter() const override;
    void AdjustImage(QImage& image) const override;

    int GetHue() const { return m_nHue; }
    int GetSaturation() const { return m_nSaturation; }
    int GetLightness() const { return m_nLightness; }

protected:
    bool IsEqual(const CFilterParams& other) const override;
    void SerializeFields(CArchive& ar) override;
    bool ExchangeFields(PropertyExchange& ex) override;

private:
    int m_nHue = 0;
    int m_nSaturation = 0;
    int m_nLightness = 0;
};
