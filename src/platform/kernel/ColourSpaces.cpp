/*
 * Converts between colour words and hue, saturation and lightness. Going to a colour word, one
 * curve over hue is sampled three times, 120 degrees apart, for red, green and blue. Coming back,
 * the strongest channel picks the sector that hue is measured from.
 */
#include "platform/kernel/ColourSpaces.h"

#include <algorithm>

namespace Kernel {

namespace {

constexpr COLORREF Word(int red, int green, int blue)
{
    return COLORREF(red) | (COLORREF(green) << 8) | (COLORREF(blue) << 16);
}

int ClampByte(double value)
{
    // Truncation comes first, so 127.5 gives 127.
    return std::clamp(int(value), 0, 255);
}

double WrapDegrees(double hue)
{
    while (hue < 0)
        hue += 360;
    while (hue >= 360)
        hue -= 360;
    return hue;
}

double HueComponent(double m1, double m2, double hue)
{
    // The caller's shift of 120 degrees either way can leave the range the tests below assume. The
    // curve climbs from m1 to m2 by 60, holds until 180 and is back at m1 by 240.
    hue = WrapDegrees(hue);
    if (hue < 60)
        return m1 + (m2 - m1) * hue / 60;
    if (hue < 180)
        return m2;
    if (hue < 240)
        return m1 + (m2 - m1) * (240 - hue) / 60;
    return m1;
}

} // namespace

COLORREF HSLToRGB(double hue, double saturation, double lightness)
{
    if (saturation == 0) {
        const int level = ClampByte(lightness * 255);
        return Word(level, level, level);
    }
    const double m2 = lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double m1 = 2 * lightness - m2;
    return Word(ClampByte(HueComponent(m1, m2, hue + 120) * 255), ClampByte(HueComponent(m1, m2, hue) * 255),
                ClampByte(HueComponent(m1, m2, hue - 120) * 255));
}

void RGBToHSL(COLORREF rgb, double& hue, double& saturation, double& lightness)
{
    const double red = (rgb & 0xFF) / 255.0;
    const double green = ((rgb >> 8) & 0xFF) / 255.0;
    const double blue = ((rgb >> 16) & 0xFF) / 255.0;
    const double high = std::max({red, green, blue});
    const double low = std::min({red, green, blue});
    lightness = (high + low) / 2;
    // Greys leave here because d would be zero in the divisions below.
    if (high == low) {
        hue = 0;
        saturation = 0;
        return;
    }
    const double d = high - low;
    double sector;
    if (red == high)
        sector = (green - blue) / d;
    else if (green == high)
        sector = (blue - red) / d + 2;
    else
        sector = (red - green) / d + 4;
    // With red highest and blue above green the sector is negative: magenta gives -1, so -60
    // becomes 300.
    hue = WrapDegrees(sector * 60);
    saturation = lightness < 0.5 ? d / (high + low) : d / (2 - high - low);
}

} // namespace Kernel
