#pragma once

#include "platform/mfc/Types.h"

// Conversions between colour words (red in the low byte, then green, then
// blue) and the hue, saturation and lightness model that colours, sliders
// and the spectrum swatch share.
namespace Kernel {

// Hue in degrees (any value, taken modulo 360), saturation and lightness
// from 0 to 1; each channel is truncated to a byte.
COLORREF HSLToRGB(double hue, double saturation, double lightness);
// The inverse: hue in [0, 360), 0 for a grey; saturation and lightness
// from 0 to 1.
void RGBToHSL(COLORREF rgb, double& hue, double& saturation, double& lightness);

} // namespace Kernel
