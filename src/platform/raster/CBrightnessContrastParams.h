#pragma once

#include "platform/raster/CFilterParams.h"

template <typename Owner> class AttributeTable;

// Brightness and contrast, each -100 to 100 (0 changes nothing), applied at
// draw time. Each of red, green and blue becomes
// clamp((v - 128) * (100 + contrast) / 100 + 128 + brightness * 255 / 100),
// rounded to nearest; alpha stays.
class CBrightnessContrastParams : public CFilterParams
{
    DECLARE_SERIAL(CBrightnessContrastParams)

public:
    static const AttributeTable<CBrightnessContrastParams>& GetAttributeTable();
    static constexpr int MinValue = -100;
    static constexpr int MaxValue = 100;

    CBrightnessContrastParams() = default;
    // Throws CInvalidArgException outside -100..100.
    CBrightnessContrastParams(int brightness, int contrast);
    CBrightnessContrastParams(const CBrightnessContrastParams&) = default;

    int GetType() const override { return TypeBrightnessContrast; }
    CFilterParams* Clone() const override { return new CBrightnessContrastParams(*this); }
    bool CanApplyAtDrawTime() const override { return true; }
    CEffectFilter* CreateFilter() const override;
    void AdjustImage(QImage& image) const override;

    int GetBrightness() const { return m_nBrightness; }
    int GetContrast() const { return m_nContrast; }

protected:
    bool IsEqual(const CFilterParams& other) const override;
    void SerializeFields(CArchive& ar) override;
    bool ExchangeFields(PropertyExchange& ex) override;

private:
    int m_nBrightness = 0;
    int m_nContrast = 0;
};
