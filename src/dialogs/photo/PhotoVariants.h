#pragma once

#include <vector>

#include "platform/raster/CBrightnessContrastParams.h"

// The brightness and contrast pairs the photo wizard offers, in rows of
// three: 24 of them around (0, 0) in multiples of a step, from dark to light.
namespace PhotoVariants {

constexpr int kCoarseStep = 15;
constexpr int kFineStep = 7;
constexpr int kCount = 24;
constexpr int kColumns = 3;

std::vector<CBrightnessContrastParams> Make(int step);
// The variant moved by a chosen pair, each value kept within what the
// filter takes.
CBrightnessContrastParams Offset(const CBrightnessContrastParams& variant, int brightness, int contrast);

} // namespace PhotoVariants
