/*
 * Holds a colour as hue, saturation and lightness and converts it to and from RGB words on demand.
 * SetHSL brings values from code into range by wrapping or clamping, whereas values read from
 * storage are refused when out of range. Storage runs in two levels, the CColour part and then
 * this class's own rows, described by an attribute table linked to the base table.
 */
#include "platform/gdi/colour/CHSLColour.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/ColourSpaces.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CHSLColour, CColour, 1)

namespace {

constexpr BYTE kHSLPartVersion = 1;

// A part of the colour within 0..Max: a double in both forms, a value
// outside it (or not a number) refused. The bound is whole so that every
// compiler we build with takes it as a template argument.
template <int Max> struct Part : Attr::PlainValue<double>
{
    static constexpr double Min = 0.0;
    // Comparisons with NaN are false, so NaN fails here without a test of its own.
    static bool InRange(double value) { return value >= Min && value <= Max; }
    bool Exchange(PropertyExchange& ex, const char16_t* key, double& value, const double& def) const
    {
        // Works on a copy, so a refused value never reaches the member.
        double part = value;
        if (!Props::Exchange(ex, key, part, def) || !InRange(part))
            return false;
        value = part;
        return true;
    }
    void Serialize(CArchive& ar, double& value) const
    {
        if (ar.IsStoring()) {
            ar << value;
            return;
        }
        double part = 0;
        ar >> part;
        if (!InRange(part))
            throw CArchiveException(CArchiveException::genericException);
        value = part;
    }
    // Picks a value in the other half of the range, so it differs from the default. With default 0
    // and seed 3, a range of 0..1 gives 1 - 0.375 = 0.625; a default in the upper half gives 0.
    double Other(const double& def, int seed) const { return def < (Min + Max) / 2 ? Max - 0.125 * (seed % 4) : Min; }
};

} // namespace

CHSLColour::CHSLColour(double hue, double saturation, double lightness, const CString& name, short tint)
    : CColour(name, tint, 255), m_dHue(0), m_dSaturation(0), m_dLightness(0)
{
    SetHSL(hue, saturation, lightness);
}

void CHSLColour::SetHSL(double hue, double saturation, double lightness)
{
    // A hue past either end of the ring comes round again (360 itself stays).
    if (!std::isfinite(hue))
        hue = 0;
    else if (hue < 0 || hue > 360) {
        // fmod keeps the sign of its first argument, so a negative rest needs one more turn: -30
        // becomes 330, while 750 becomes 30.
        hue = std::fmod(hue, 360.0);
        if (hue < 0)
            hue += 360;
    }
    m_dHue = hue;
    m_dSaturation = std::isfinite(saturation) ? std::clamp(saturation, 0.0, 1.0) : 0;
    m_dLightness = std::isfinite(lightness) ? std::clamp(lightness, 0.0, 1.0) : 0;
}

DWORD CHSLColour::GetRGB() const
{
    return Kernel::HSLToRGB(m_dHue, m_dSaturation, m_dLightness);
}

void CHSLColour::SetRGB(DWORD word)
{
    // Writes the members directly, without SetHSL, and so relies on the conversion to deliver
    // values in range. A word has only eight bits a channel, so setting back the result of GetRGB
    // may alter the three parts slightly.
    Kernel::RGBToHSL(word, m_dHue, m_dSaturation, m_dLightness);
}

bool CHSLColour::IsEqual(const CColour& other) const
{
    const auto& hsl = static_cast<const CHSLColour&>(other);
    // The members are read only once the base comparison has succeeded. The doubles are compared
    // exactly, so hues 0 and 360 count as different.
    return CColour::IsEqual(other) && m_dHue == hsl.m_dHue && m_dSaturation == hsl.m_dSaturation &&
           m_dLightness == hsl.m_dLightness;
}

const AttributeTable<CHSLColour>& CHSLColour::GetAttributeTable()
{
    using namespace Attr;
    using Self = CHSLColour;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CHSLColour), &CColour::GetAttributeTable(),
        Step<Self>(u"HSLPartVersion", 0, &Attr::VersionByte<Self, kHSLPartVersion>),
        Field(&Self::m_dHue, u"Hue", Part<360>{}, 0.0, Stored),
        Field(&Self::m_dSaturation, u"Saturation", Part<1>{}, 0.0, Stored),
        Field(&Self::m_dLightness, u"Lightness", Part<1>{}, 0.0, Stored));
    return table;
}

void CHSLColour::Serialize(CArchive& ar)
{
    // The base part comes first in the archive for reading and writing alike; swapping the two
    // calls would change the stored form.
    CColour::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CHSLColour::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [&] { return CColour::ExchangeProperties(ex); });
}

} // namespace VorelGDI
