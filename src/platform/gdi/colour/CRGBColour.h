/*
 * Holds a colour as one word of red, green and blue and passes name, tint and alpha on to CColour.
 * The constructors and SetRGB put the word in, and the getters take their channels out of it.
 */
#pragma once

#include "platform/gdi/colour/CColour.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A colour given by red, green and blue.
class CRGBColour : public CColour
{
    DECLARE_SERIAL(CRGBColour)

public:
    static const AttributeTable<CRGBColour>& GetAttributeTable();
    // Black, opaque.
    CRGBColour() : CRGBColour(0) {}
    // From a colour word (the high byte is ignored).
    explicit CRGBColour(DWORD word, const CString& name = CString(), short tint = 0, BYTE alpha = 255)
        : CColour(name, tint, alpha), m_rgb(word & 0xFFFFFF)
    {
    }
    CRGBColour(BYTE red, BYTE green, BYTE blue, BYTE alpha = 255)
        : CColour(CString(), 0, alpha), m_rgb(MakeColourWord(red, green, blue))
    {
    }
    CRGBColour(const CRGBColour&) = default;
    CRGBColour& operator=(const CRGBColour&) = default;

    CRGBColour* Clone() const override { return new CRGBColour(*this); }
    DWORD GetRGB() const override { return m_rgb; }
    // Replaces the three channels only; this class leaves the name, tint and alpha as they were.
    void SetRGB(DWORD word) override { m_rgb = word & 0xFFFFFF; }
    BYTE GetRed() const { return GetRedOf(m_rgb); }
    BYTE GetGreen() const { return GetGreenOf(m_rgb); }
    BYTE GetBlue() const { return GetBlueOf(m_rgb); }

    void Serialize(CArchive& ar) override;

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CColour& other) const override;

private:
    // Kept with a zero high byte, because IsEqual compares whole words and a stray bit there would
    // make equal colours differ.
    DWORD m_rgb;
};

} // namespace VorelGDI
