/*
 * Hands the style attribute for filter effects a factory that wraps layer effects and a reference
 * rectangle in an EffectsCmd.
 */
#include "commands/ObjectStyleCommandMakers.h"

#include "commands/EffectsCmd.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"

namespace {

SelectionCmd* MakeEffectsCmd(const CLayerEffects& effects, const CRect& referenceRect)
{
    return new EffectsCmd(effects, &referenceRect);
}

} // namespace

void RegisterObjectStyleCommandMakers()
{
    ObStyleAtt_FilterEffect::SetEffectsCommandMaker(&MakeEffectsCmd);
}
