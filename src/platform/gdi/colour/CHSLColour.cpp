#include "platform/gdi/colour/CHSLColour.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/ColourSpaces.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CHSLColour, CColour, 1)

namespace {

constexpr BYTE kHSLPartVersion = 1;

bool InRange(double hue, double saturation, double lightness)
{
    return std::isfinite(hue) && hue >= 0 && hue <= 360 && saturation >= 0 && saturation <= 1 && lightness >= 0 &&
           lightness <= 1;
}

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
    Kernel::RGBToHSL(word, m_dHue, m_dSaturation, m_dLightness);
}

bool CHSLColour::IsEqual(const CColour& other) const
{
    const auto& hsl = static_cast<const CHSLColour&>(other);
    return CColour::IsEqual(other) && m_dHue == hsl.m_dHue && m_dSaturation == hsl.m_dSaturation &&
           m_dLightness == hsl.m_dLightness;
}

void CHSLColour::Serialize(CArchive& ar)
{
    CColour::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kHSLPartVersion << m_dHue << m_dSaturation << m_dLightness;
        return;
    }
    BYTE version = 0;
    double hue = 0, saturation = 0, lightness = 0;
    ar >> version;
    if (version != kHSLPartVersion)
        throw CArchiveException(CArchiveException::badSchema);
    ar >> hue >> saturation >> lightness;
    if (!InRange(hue, saturation, lightness))
        throw CArchiveException(CArchiveException::genericException);
    SetHSL(hue, saturation, lightness);
}

bool CHSLColour::ExchangeProperties(PropertyExchange& ex)
{
    double hue = m_dHue, saturation = m_dSaturation, lightness = m_dLightness;
    if (!Props::ExchangeLevel(
            ex, [&] { return CColour::ExchangeProperties(ex); },
            [&] {
                return Props::Exchange(ex, u"Hue", hue, 0.0) && Props::Exchange(ex, u"Saturation", saturation, 0.0) &&
                       Props::Exchange(ex, u"Lightness", lightness, 0.0) && InRange(hue, saturation, lightness);
            }))
        return false;
    if (ex.IsLoading())
        SetHSL(hue, saturation, lightness);
    return true;
}

} // namespace VorelGDI
