#pragma once

#include "platform/mfc/Types.h"

// A colour as one of the models the colour sliders edit, packed in one
// word: RGB (red in the low byte, then green, then blue); CMYK percentages
// (byte 0 black, 1 yellow, 2 magenta, 3 cyan, each 0 to 100); HSL (byte 0
// lightness and byte 1 saturation in percent, the hue in degrees from bit
// 16); grey (byte 0 the level).
struct ColourModelValue
{
    enum Model : DWORD
    {
        ModelRGB = 0,
        ModelCMYK = 1,
        ModelHSL = 2,
        ModelGrey = 3,
    };

    DWORD value = 0;
    DWORD model = ModelRGB;

    // The RGB colour of the value; 0 for a model not listed.
    COLORREF ToRGB() const;

    // The conversions, each answering 0 for "no colour".
    static DWORD RGBToCMYKPercent(COLORREF rgb, bool none = false);
    static COLORREF CMYKPercentToRGB(DWORD cmyk);
    static DWORD RGBToHSLPercent(COLORREF rgb, bool none = false);
    static COLORREF HSLPercentToRGB(DWORD hsl);
    static BYTE GetLuminance(COLORREF rgb, bool none = false);
    // Hue in degrees, saturation and lightness from 0 to 1.
    static COLORREF HSLToRGB(float hue, float saturation, float lightness);
};
