#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class PropertyExchange;
class QColor;

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A colour word holds red in the low byte, then green, then blue; the high
// byte is zero.
constexpr DWORD MakeColourWord(BYTE red, BYTE green, BYTE blue)
{
    return DWORD(red) | (DWORD(green) << 8) | (DWORD(blue) << 16);
}
constexpr BYTE GetRedOf(DWORD word)
{
    return BYTE(word & 0xFF);
}
constexpr BYTE GetGreenOf(DWORD word)
{
    return BYTE((word >> 8) & 0xFF);
}
constexpr BYTE GetBlueOf(DWORD word)
{
    return BYTE((word >> 16) & 0xFF);
}
// The grey level of a colour word (its luminance, rounded); a grey gives
// back its own level.
constexpr BYTE GetGreyLevelOf(DWORD word)
{
    return BYTE((299 * GetRedOf(word) + 587 * GetGreenOf(word) + 114 * GetBlueOf(word) + 500) / 1000);
}

// A colour of the graphics library: a colour model's value (the kinds say
// which) with a name, a tint and an opacity. Tints are signed percentages
// from -100 to 100 that move every channel linearly towards black
// (negative) or white (positive). Opacity 255 is opaque.
class CColour : public VCObject, public PropertyExchangeHandler
{
    DECLARE_DYNAMIC(CColour)

public:
    static const AttributeTable<CColour>& GetAttributeTable();
    static constexpr short MinTint = -100;
    static constexpr short MaxTint = 100;

    ~CColour() override = default;

    virtual CColour* Clone() const = 0;
    // The colour as a colour word, before its tint.
    virtual DWORD GetRGB() const = 0;
    // Takes the nearest value of the kind for the colour word; kinds that
    // only name a colour (registration, referring colours) keep theirs.
    virtual void SetRGB(DWORD /*word*/) {}
    // The ink values of the colour before its tint (packed KYMC, cyan in the
    // top byte), through the program's CMYK mapper.
    virtual DWORD GetUntintedKYMC() const;
    // The colour word with the tint applied.
    DWORD GetTintedRGB() const { return GetTintedRGB(GetRGB(), m_nTint); }
    // The word tinted by the percentage (clamped to -100..100), each channel
    // rounded to nearest.
    static DWORD GetTintedRGB(DWORD word, int percent);
    // The tinted colour with its opacity, for painting.
    QColor ToQColor() const;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    short GetTint() const { return m_nTint; }
    void SetTint(short tint) { m_nTint = tint; }
    BYTE GetAlpha() const { return m_nAlpha; }
    void SetAlpha(BYTE alpha) { m_nAlpha = alpha; }

    // Same kind, value and opacity, whatever the names and tints: a tint of
    // a colour is still that colour.
    bool IsSameColourAs(const CColour& other) const;
    // Whether the colour is given by ink values (its KYMC is its own value,
    // not one the mapper made from a colour word).
    virtual bool IsCMYKPreferred() const { return false; }
    // The same value and opacity, whatever the kinds, names and tints: two
    // ink colours compare their ink values (rich black is not black), any
    // other pair their untinted colour words.
    bool EqualColourValue(const CColour& other) const;

    // Same kind and equal values, name included.
    bool operator==(const CColour& other) const;
    bool operator!=(const CColour& other) const { return !(*this == other); }

    void Serialize(CArchive& ar) override;
    // Writes the colour with its class name so that ReadInline recreates it
    // without the archive's object map: a colour belongs to one owner, and a
    // back reference could hand one colour to two.
    static void WriteInline(CArchive& ar, const CColour& colour);
    // A new colour (caller owns it); throws CArchiveException badClass when
    // the stored class is not a creatable colour.
    static CColour* ReadInline(CArchive& ar);

protected:
    CColour(const CString& name, short tint, BYTE alpha) : m_strName(name), m_nTint(tint), m_nAlpha(alpha) {}
    CColour(const CColour&) = default;
    CColour& operator=(const CColour&) = default;

    // "Name", "Tint" and "Alpha" in either direction; kinds add their own
    // keys through Props::ExchangeLevel.
    bool ExchangeProperties(PropertyExchange& ex) override;
    // Called only with a colour of the same run-time class; kinds compare
    // their own values and call the base.
    virtual bool IsEqual(const CColour& other) const;

private:
    CString m_strName;
    short m_nTint = 0;
    BYTE m_nAlpha = 255;
};

} // namespace VorelGDI
