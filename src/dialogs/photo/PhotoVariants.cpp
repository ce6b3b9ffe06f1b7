/*
 * Builds the list of brightness and contrast pairs for a step and shifts single pairs by an
 * offset, holding each value within the filter's limits. The list order is the display order: (0,
 * 0) has index 11, which is row 3, column 2, counted from 0.
 */
#include "dialogs/photo/PhotoVariants.h"

#include <algorithm>
#include <array>
#include <utility>

namespace PhotoVariants {

namespace {

// Multiples of the step: (brightness, contrast).
constexpr std::array<std::pair<int, int>, kCount> kMultiples = {{
    {-3, 0}, {-3, 3}, {-2, 0}, {-2, -2}, {-2, 2}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, -2}, {0, -3}, {0, 0},
    {0, 1},  {0, 2},  {0, 3},  {1, 1},   {1, 0},  {1, -1},  {2, 2},  {2, 0},  {2, -2}, {3, 3},  {3, 0},  {3, -3},
}};

int Kept(int value)
{
    return std::clamp(value, CBrightnessContrastParams::MinValue, CBrightnessContrastParams::MaxValue);
}

} // namespace

std::vector<CBrightnessContrastParams> Make(int step)
{
    std::vector<CBrightnessContrastParams> variants;
    variants.reserve(kMultiples.size());
    // Step 15 turns (-3, 3) into (-45, 45), step 7 into (-21, 21).
    for (const auto& [brightness, contrast] : kMultiples)
        variants.emplace_back(Kept(brightness * step), Kept(contrast * step));
    return variants;
}

CBrightnessContrastParams Offset(const CBrightnessContrastParams& variant, int brightness, int contrast)
{
    // The sum is limited, not the parts: -45 and -21 ask for -66.
    return CBrightnessContrastParams(Kept(variant.GetBrightness() + brightness),
                                     Kept(variant.GetContrast() + contrast));
}

} // namespace PhotoVariants
