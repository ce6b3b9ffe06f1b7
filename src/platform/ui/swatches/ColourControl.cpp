/*
 * Holds one colour object together with its hue, saturation and lightness, and updates them
 * together. The RGB setters replace one byte of the current word and go through SetNewColour,
 * which derives the three values; the HSL setters go through SetHSLValues, which builds the colour
 * from them. Both end with OnColourSet, called last so that an override sees the new state.
 */
#include "platform/ui/swatches/ColourControl.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/colour/CHSLColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/kernel/ColourSpaces.h"

namespace VorelUiGdi {

ColourControl::ColourControl() : m_pColour(std::make_unique<VorelGDI::CRGBColour>(0u)) {}

ColourControl::~ColourControl() = default;

DWORD ColourControl::GetRGB() const
{
    return m_pColour->GetRGB();
}

void ColourControl::SetNewColour(VorelGDI::CColour* colour)
{
    // The old colour is deleted here, so a reference from GetColour does not outlive this call.
    m_pColour.reset(colour ? colour : new VorelGDI::CRGBColour(0u));
    if (const auto* hsl = dynamic_cast<const VorelGDI::CHSLColour*>(m_pColour.get())) {
        m_dHue = hsl->GetHue();
        m_dSaturation = hsl->GetSaturation();
        m_dLightness = hsl->GetLightness();
    } else {
        Kernel::RGBToHSL(m_pColour->GetRGB(), m_dHue, m_dSaturation, m_dLightness);
    }
    OnColourSet();
}

void ColourControl::SetHSLValues(double hue, double saturation, double lightness)
{
    VorelGDI::CHSLColour colour(hue, saturation, lightness);
    // Read back from the colour object, so the fields hold what it kept rather than what was
    // passed.
    m_dHue = colour.GetHue();
    m_dSaturation = colour.GetSaturation();
    m_dLightness = colour.GetLightness();
    m_pColour = std::make_unique<VorelGDI::CHSLColour>(colour);
    OnColourSet();
}

void ColourControl::SetH(double hue)
{
    SetHSLValues(hue, m_dSaturation, m_dLightness);
}

void ColourControl::SetS(double saturation)
{
    SetHSLValues(m_dHue, saturation, m_dLightness);
}

void ColourControl::SetL(double lightness)
{
    SetHSLValues(m_dHue, m_dSaturation, lightness);
}

void ColourControl::SetRGBValue(DWORD rgb)
{
    SetNewColour(new VorelGDI::CRGBColour(rgb & 0xFFFFFF));
}

void ColourControl::SetR(int red)
{
    const DWORD rgb = GetRGB();
    SetRGBValue((rgb & 0xFFFF00) | DWORD(std::clamp(red, 0, 255)));
}

void ColourControl::SetG(int green)
{
    const DWORD rgb = GetRGB();
    // 0x102030 with green 0x80 becomes 0x108030.
    SetRGBValue((rgb & 0xFF00FF) | (DWORD(std::clamp(green, 0, 255)) << 8));
}

void ColourControl::SetB(int blue)
{
    const DWORD rgb = GetRGB();
    SetRGBValue((rgb & 0x00FFFF) | (DWORD(std::clamp(blue, 0, 255)) << 16));
}

} // namespace VorelUiGdi
