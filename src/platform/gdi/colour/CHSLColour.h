#pragma once

#include "platform/gdi/colour/CColour.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A colour given by hue in degrees (0 to 360), saturation and lightness
// (each 0 to 1).
class CHSLColour : public CColour
{
    DECLARE_SERIAL(CHSLColour)

public:
    static const AttributeTable<CHSLColour>& GetAttributeTable();
    // Black.
    CHSLColour() : CHSLColour(0, 0, 0) {}
    CHSLColour(double hue, double saturation, double lightness, const CString& name = CString(), short tint = 0);
    CHSLColour(const CHSLColour&) = default;
    CHSLColour& operator=(const CHSLColour&) = default;

    CHSLColour* Clone() const override { return new CHSLColour(*this); }
    DWORD GetRGB() const override;
    void SetRGB(DWORD word) override;
    double GetHue() const { return m_dHue; }
    double GetSaturation() const { return m_dSaturation; }
    double GetLightness() const { return m_dLightness; }
    // The hue is taken modulo 360; saturation and lightness are kept inside
    // their range.
    void SetHSL(double hue, double saturation, double lightness);

    void Serialize(CArchive& ar) override;

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CColour& other) const override;

private:
    double m_dHue;
    double m_dSaturation;
    double m_dLightness;
};

} // namespace VorelGDI
