#pragma once

#include "platform/gdi/colour/CColour.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A colour given by its ink levels, packed KYMC: cyan in the top byte, then
// magenta, yellow and black in the low byte, each 0 (no ink) to 255 (full
// ink). Its screen colour comes through the program's CMYK mapper.
class CCMYKColour : public CColour
{
    DECLARE_SERIAL(CCMYKColour)

public:
    static const AttributeTable<CCMYKColour>& GetAttributeTable();
    // No ink: white paper.
    CCMYKColour() : CCMYKColour(0) {}
    explicit CCMYKColour(DWORD kymc, const CString& name = CString(), short tint = 0)
        : CColour(name, tint, 255), m_kymc(kymc)
    {
    }
    CCMYKColour(BYTE cyan, BYTE magenta, BYTE yellow, BYTE black)
        : CCMYKColour(Pack(cyan, magenta, yellow, black))
    {
    }
    CCMYKColour(const CCMYKColour&) = default;
    CCMYKColour& operator=(const CCMYKColour&) = default;

    static constexpr DWORD Pack(BYTE cyan, BYTE magenta, BYTE yellow, BYTE black)
    {
        return (DWORD(cyan) << 24) | (DWORD(magenta) << 16) | (DWORD(yellow) << 8) | DWORD(black);
    }

    CCMYKColour* Clone() const override { return new CCMYKColour(*this); }
    DWORD GetRGB() const override;
    // The ink levels the mapper gives for the colour word.
    void SetRGB(DWORD word) override;
    DWORD GetUntintedKYMC() const override { return m_kymc; }
    bool IsCMYKPreferred() const override { return true; }
    DWORD GetKYMC() const { return m_kymc; }
    void SetKYMC(DWORD kymc) { m_kymc = kymc; }
    BYTE GetCyan() const { return BYTE(m_kymc >> 24); }
    BYTE GetMagenta() const { return BYTE(m_kymc >> 16); }
    BYTE GetYellow() const { return BYTE(m_kymc >> 8); }
    BYTE GetBlack() const { return BYTE(m_kymc); }

    void Serialize(CArchive& ar) override;

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CColour& other) const override;

private:
    DWORD m_kymc;
};

} // namespace VorelGDI
