#pragma once

#include "platform/raster/CFilterParams.h"

template <typename Owner> class AttributeTable;

// Sharpening by an unsharp mask of radius 1: each colour channel moves away
// from the mean of its 3 x 3 neighbourhood (edges repeated) by
// amount / 100 of the difference, clamped; alpha stays. Amount 0 to 500.
// It looks at neighbours, so it never runs at draw time: pictures compute
// it on the image-adjustment worker.
class CSharpenParams : public CFilterParams
{
    DECLARE_SERIAL(CSharpenParams)

public:
    static const AttributeTable<CSharpenParams>& GetAttributeTable();
    static constexpr int MaxAmount = 500;

    CSharpenParams() = default;
    // Throws CInvalidArgException outside 0..500.
    explicit CSharpenParams(int amount);
    CSharpenParams(const CSharpenParams&) = default;

    int GetType() const override { return TypeSharpen; }
    CFilterParams* Clone() const override { return new CSharpenParams(*this); }
    CEffectFilter* CreateFilter() const override;

    int GetAmount() const { return m_nAmount; }

protected:
    bool IsEqual(const CFilterParams& other) const override;
    void SerializeFields(CArchive& ar) override;
    bool ExchangeFields(PropertyExchange& ex) override;

private:
    int m_nAmount = 100;
};
