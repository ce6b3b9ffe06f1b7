/*
 * Scales the four tile ratios so that the smallest becomes 1, guarding the division.
 */
#include "platform/gdi/render/TiledBorder.h"

#include <algorithm>

namespace VorelGDI {

std::array<double, 4> GetWeightBandFactors(const TileRatios& ratios, double aspect)
{
    std::array<double, 4> factors{ratios[0] * aspect, ratios[1] * aspect, double(ratios[2]),
                                  double(ratios[3])};
    const double smallest = *std::min_element(factors.begin(), factors.end());
    // Written negated so that a NaN minimum also gives zeros instead of reaching the division.
    if (!(smallest > 0))
        return {0, 0, 0, 0};
    for (double& factor : factors)
        factor /= smallest;
    return factors;
}

} // namespace VorelGDI
