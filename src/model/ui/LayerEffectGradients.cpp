/*
 * Converts one side of an effect gradient, its colours or its opacity, to a list of positioned
 * values and back, so that it can be edited as a linear fill. ToLinearFill takes stored pairs
 * where the gradient has them for that side and otherwise has GradientToPairs derive them from a
 * solid gradient's stops. FromLinearFill puts the edited pairs into a new gradient and carries the
 * other side over from the old one. Both use SideType to tell which side a mixed gradient's pairs
 * describe.
 */
#include "model/ui/LayerEffectGradients.h"

#include <cmath>

#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CGradientFillWithTransparency.h"
#include "platform/gdi/fills/CGradientFillWithTransparencyMixed.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/kernel/CGradientSolid.h"

using VorelGDI::CGradientFillWithTransparency;
using VorelGDI::CGradientFillWithTransparencyMixed;
using VorelGDI::ColourIntPairs;

namespace {

int SideType(bool asColour)
{
    return asColour ? CGradientFillWithTransparencyMixed::ColourSide
                    : CGradientFillWithTransparencyMixed::TransparencySide;
}

// The position nearest location × 10000; the default rounding mode rounds
// ties to even.
int PositionOf(double location)
{
    return static_cast<int>(std::nearbyint(location * ColourIntPairs::MaxPosition));
}

} // namespace

std::optional<ColourIntPairs> LayerEffectGradients::GradientToPairs(const Kernel::CGradient* gradient,
                                                                    bool asColour)
{
    // A null gradient fails the cast too and ends here without pairs.
    const auto* solid = dynamic_cast<const Kernel::CGradientSolid*>(gradient);
    if (!solid || solid->GetPercentage() != Kernel::CGradientSolid::MaxPercentage)
        return std::nullopt;
    ColourIntPairs pairs;
    if (asColour) {
        // A pair is added as a position and a value with no midpoint, so a stop with an off-centre
        // midpoint cannot be expressed.
        for (const auto& stop : solid->GetColourStops()) {
            if (stop.midpoint != 0.5)
                return std::nullopt;
        }
        for (const auto& stop : solid->GetColourStops())
            pairs.Add(PositionOf(stop.location), VorelGDI::CRGBColour(stop.rgb, CString(), 0, 255));
    } else {
        for (const auto& stop : solid->GetAlphaStops()) {
            if (stop.midpoint != 0.5)
                return std::nullopt;
        }
        for (const auto& stop : solid->GetAlphaStops())
            pairs.Add(PositionOf(stop.location), VorelGDI::CMonoColour(stop.alpha));
    }
    auto addEnd = [&](int position, double t) {
        if (asColour)
            pairs.Add(position, VorelGDI::CRGBColour(solid->GetRGBValue(t), CString(), 0, 255));
        else
            pairs.Add(position, VorelGDI::CMonoColour(solid->GetAlphaValue(t)));
    };
    // A side without stops is its constant value from end to end.
    if (pairs.IsEmpty() || pairs.GetPosition(0) != 0)
        addEnd(0, 0.0);
    // The step before leaves at least one pair, so this index is valid. Stops at 0.25 and 1 become
    // 2500 and 10000 and gain a pair at 0 but none here; a side without stops gets both ends.
    if (pairs.GetPosition(pairs.GetCount() - 1) != ColourIntPairs::MaxPosition)
        addEnd(ColourIntPairs::MaxPosition, 1.0);
    return pairs;
}

std::unique_ptr<VorelGDI::CFillLinear> LayerEffectGradients::ToLinearFill(const Kernel::CGradient* gradient,
                                                                          bool asColour)
{
    std::optional<ColourIntPairs> pairs;
    const auto* mixed = dynamic_cast<const CGradientFillWithTransparencyMixed*>(gradient);
    // A mixed gradient has pairs for one side; for the other its inner gradient is converted,
    // which can fail and give null.
    if (const auto* both = dynamic_cast<const CGradientFillWithTransparency*>(gradient))
        pairs = both->GetPairs(asColour);
    else if (mixed && mixed->GetGradientType() == SideType(asColour))
        pairs = mixed->GetPairs();
    else
        pairs = GradientToPairs(mixed ? &mixed->GetGradient() : gradient, asColour);
    if (!pairs)
        return nullptr;
    std::unique_ptr<VorelGDI::CFillLinear> fill;
    if (asColour)
        fill = std::make_unique<VorelGDI::CFillLinear>();
    else
        fill = std::make_unique<VorelGDI::CTransparencyLinear>();
    fill->SetColourIntPairs(*pairs);
    return fill;
}

Kernel::CGradient* LayerEffectGradients::FromLinearFill(const Kernel::CGradient* old,
                                                        const VorelGDI::CFillLinear& fill, bool asColour)
{
    const ColourIntPairs& edited = fill.GetColourIntPairs();
    if (const auto* both = dynamic_cast<const CGradientFillWithTransparency*>(old)) {
        if (asColour)
            return new CGradientFillWithTransparency(edited, both->GetTransparencyPairs());
        return new CGradientFillWithTransparency(both->GetColourPairs(), edited);
    }
    const auto* mixed = dynamic_cast<const CGradientFillWithTransparencyMixed*>(old);
    // The old pairs cover the side not being edited, so both sides are now pairs and the inner
    // gradient is dropped: a colour edit of a plain gradient followed by an opacity edit ends
    // here.
    if (mixed && mixed->GetGradientType() != SideType(asColour)) {
        if (asColour)
            return new CGradientFillWithTransparency(edited, mixed->GetPairs());
        return new CGradientFillWithTransparency(mixed->GetPairs(), edited);
    }
    // The unedited side lives on in a clone, since the old gradient keeps its own. Taking the
    // inner gradient of a mixed one avoids nesting them as edits repeat.
    const Kernel::CGradient* kernel = mixed ? &mixed->GetGradient() : old;
    return new CGradientFillWithTransparencyMixed(kernel ? kernel->Clone() : nullptr, edited,
                                                  SideType(asColour));
}
