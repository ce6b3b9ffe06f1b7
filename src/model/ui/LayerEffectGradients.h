#pragma once

#include <memory>
#include <optional>

#include "platform/gdi/colour/ColourIntPairs.h"

namespace Kernel {
class CGradient;
}
namespace VorelGDI {
class CFillLinear;
}

// The conversions between the effects' gradients and the linear fills and
// transparencies that the swatches and the gradient editor work on. "As
// colour" picks the side: the colours, or the opacity.
class LayerEffectGradients
{
public:
    LayerEffectGradients() = delete;

    // A linear fill (as colour) or linear transparency with the gradient's
    // pairs of that side; null when the side cannot be given as pairs.
    static std::unique_ptr<VorelGDI::CFillLinear> ToLinearFill(const Kernel::CGradient* gradient,
                                                               bool asColour);

    // The pairs of a solid kernel gradient whose percentage is 100 and all of
    // whose stops of that side have their midpoint in the middle; nothing for
    // any other gradient. Stops go to the position nearest location × 10000
    // (ties to even); pairs are added at 0 and 10000 with the gradient's end
    // values when the stops do not reach them.
    static std::optional<VorelGDI::ColourIntPairs> GradientToPairs(const Kernel::CGradient* gradient,
                                                                   bool asColour);

    // The gradient that results from editing one side of the old gradient
    // into the linear fill's pairs (caller owns it).
    static Kernel::CGradient* FromLinearFill(const Kernel::CGradient* old, const VorelGDI::CFillLinear& fill,
                                             bool asColour);
};
