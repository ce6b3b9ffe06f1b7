#pragma once

#include "platform/raster/CLayerEffect.h"

// An effect that paints one colour with a blend mode and an opacity.
class CBlendedEffect : public CLayerEffect
{
    DECLARE_DYNAMIC(CBlendedEffect)

public:
    static const AttributeTable<CBlendedEffect>& GetAttributeTable();

    int GetBlendMode() const { return m_nBlendMode; }
    // Modes outside 0 .. 32 are refused (the mode is left as it was).
    void SetBlendMode(int mode);
    BYTE GetOpacity() const { return m_nOpacity; }
    void SetOpacity(BYTE opacity) { m_nOpacity = opacity; }
    // 0x00RRGGBB.
    DWORD GetColour() const { return m_dwColour; }
    void SetColour(DWORD rgb) { m_dwColour = rgb & 0xFFFFFF; }

    bool IsEqual(const CLayerEffect& other) const override;

protected:
    CBlendedEffect(int mode, BYTE opacity, DWORD rgb)
        : m_nBlendMode(mode), m_nOpacity(opacity), m_dwColour(rgb)
    {
    }
    CBlendedEffect(const CBlendedEffect&) = default;
    CBlendedEffect& operator=(const CBlendedEffect&) = default;

    void SerializeFields(CArchive& ar) override;
    bool ExchangeFields(PropertyExchange& ex) override;
    bool IsValid() const override;

    // The defaults a fresh effect of the class has, for the property form.
    virtual BYTE DefaultOpacity() const { return 255; }
    virtual DWORD DefaultColour() const { return 0; }

private:
    int m_nBlendMode;
    BYTE m_nOpacity;
    DWORD m_dwColour;
};
