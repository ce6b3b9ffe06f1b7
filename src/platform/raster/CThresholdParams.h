#pragma once

#include "platform/raster/CFilterParams.h"

template <typename Owner> class AttributeTable;

// Black and white by a threshold, applied at draw time: a pixel whose
// luminance ((77 red + 150 green + 29 blue) / 256) reaches the level becomes
// white, any other black; alpha stays. Level 0 to 255.
class CThresholdParams : public CFilterParams
{
    DECLARE_SERIAL(CThresholdParams)

public:
    static const AttributeTable<CThresholdParams>& GetAttributeTable();
    static constexpr int MaxLevel = 255;

    CThresholdParams() = default;
    // Throws CInvalidArgException outside 0..255.
    explicit CThresholdParams(int level);
    CThresholdParams(const CThresholdParams&) = default;

    int GetType() const override { return TypeThreshold; }
    CFilterParams* Clone() const override { return new CThresholdParams(*this); }
    bool CanApplyAtDrawTime() const override { return true; }
    CEffectFilter* CreateFilter() const override;
    void AdjustImage(QImage& image) const override;

    int GetLevel() const { return m_nLevel; }

protected:
    bool IsEqual(const CFilterParams& other) const override;
    void SerializeFields(CArchive& ar) override;
    bool ExchangeFields(PropertyExchange& ex) override;

private:
    int m_nLevel = 128;
};
