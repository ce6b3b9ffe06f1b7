/*
 * Converts between RGB colours and the packed forms of ColourModelValue. ToRGB picks the
 * conversion by model, and the static functions can also be called alone. CMYK is worked out here,
 * while the HSL arithmetic is left to Kernel and only packed and unpacked here.
 */
#include "settings/ColourModelValue.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/colour/CColour.h"
#include "platform/kernel/ColourSpaces.h"

namespace {

BYTE ClampByte(double value)
{
    return BYTE(std::clamp(int(value), 0, 255));
}

int RoundPercent(double fraction)
{
    return int(std::floor(fraction * 100 + 0.5));
}

} // namespace

COLORREF ColourModelValue::ToRGB() const
{
    switch (model) {
    case ModelRGB:
        return value;
    case ModelCMYK:
        return CMYKPercentToRGB(value);
    case ModelHSL:
        return HSLPercentToRGB(value);
    case ModelGrey:
        // 65793 is 0x010101, so the product repeats the level in red, green and blue: 0x80 becomes
        // 0x808080.
        return (value & 0xFF) * 65793;
    default:
        return 0;
    }
}

DWORD ColourModelValue::RGBToCMYKPercent(COLORREF rgb, bool none)
{
    if (none)
        return 0;
    const int c = 255 - VorelGDI::GetRedOf(rgb);
    const int m = 255 - VorelGDI::GetGreenOf(rgb);
    const int y = 255 - VorelGDI::GetBlueOf(rgb);
    // Black is the ink common to all three channels. Pure red has none, and gives yellow 100 and
    // magenta 100, packed as 0x646400.
    const int k = std::min({c, m, y});
    const DWORD cyan = DWORD((c - k) * 100 / 255);
    const DWORD magenta = DWORD((m - k) * 100 / 255);
    const DWORD yellow = DWORD((y - k) * 100 / 255);
    const DWORD black = DWORD(k * 100 / 255);
    return black | (yellow << 8) | (magenta << 16) | (cyan << 24);
}

COLORREF ColourModelValue::CMYKPercentToRGB(DWORD cmyk)
{
    const double k = (cmyk & 0xFF) / 100.0;
    const double yellow = ((cmyk >> 8) & 0xFF) / 100.0;
    const double magenta = ((cmyk >> 16) & 0xFF) / 100.0;
    const double cyan = ((cmyk >> 24) & 0xFF) / 100.0;
    // At full black every channel is 0 whatever the other inks. Bytes above 100 can take the
    // result out of range, which ClampByte catches.
    const auto channel = [k](double ink) { return ClampByte((1 - (k + (1 - k) * ink)) * 255); };
    return VorelGDI::MakeColourWord(channel(cyan), channel(magenta), channel(yellow));
}

DWORD ColourModelValue::RGBToHSLPercent(COLORREF rgb, bool none)
{
    if (none)
        return 0;
    double hue = 0, saturation = 0, lightness = 0;
    Kernel::RGBToHSL(rgb, hue, saturation, lightness);
    // A grey is its lightness alone.
    if (saturation == 0)
        return DWORD(RoundPercent(lightness));
    return DWORD(RoundPercent(lightness)) | (DWORD(RoundPercent(saturation)) << 8) | (DWORD(hue) << 16);
}

COLORREF ColourModelValue::HSLPercentToRGB(DWORD hsl)
{
    // The hue is not masked to a byte, because degrees above 255 need more than eight bits.
    return Kernel::HSLToRGB(double(hsl >> 16), ((hsl >> 8) & 0xFF) / 100.0, (hsl & 0xFF) / 100.0);
}

BYTE ColourModelValue::GetLuminance(COLORREF rgb, bool none)
{
    return none ? 0 : VorelGDI::GetGreyLevelOf(rgb);
}

COLORREF ColourModelValue::HSLToRGB(float hue, float saturation, float lightness)
{
    return Kernel::HSLToRGB(hue, saturation, lightness);
}
