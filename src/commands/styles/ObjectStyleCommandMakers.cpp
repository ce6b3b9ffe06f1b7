/*
 * Connects the style attributes to the commands that carry them out. Each maker turns one
 * attribute value into a newly allocated command and does not run it. Registration hands the
 * effects maker to ObStyleAtt_FilterEffect and puts the others in the shared
 * ObStyleAttCommandMakers, so it has to run before a style attribute asks for a command.
 */
#include "commands/styles/ObjectStyleCommandMakers.h"

#include "commands/objects/BorderCmd.h"
#include "commands/objects/DecorationCmd.h"
#include "commands/objects/EffectsCmd.h"
#include "commands/objects/FillsSelectionCmd.h"
#include "commands/objects/LineSelectionCmd.h"
#include "commands/objects/LineStyleSelectionCmd.h"
#include "commands/objects/ThreeDCmd.h"
#include "commands/objects/TransparencySelectionCmd.h"
#include "commands/shapes/WarpApplyCmd.h"
#include "commands/shapes/WarpCmd.h"
#include "model/Selection.h"
#include "model/styles/ObStyleAttCommandMakers.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"

namespace {

SelectionCmd* MakeEffectsCmd(const CLayerEffects& effects, const CRect& referenceRect)
{
    return new EffectsCmd(effects, &referenceRect);
}

SelectionCmd* MakeBrushFillCmd(const VorelGDI::CFill& fill, const CRect& reference)
{
    return new FillsSelectionCmd(&fill, reference, true);
}

SelectionCmd* MakeLineFillCmd(const VorelGDI::CFill& fill, const CRect& reference)
{
    return new LineSelectionCmd(&fill, reference, true);
}

SelectionCmd* MakeTransparencyCmd(const VorelGDI::CFill& transparency, const CRect& reference)
{
    return new TransparencySelectionCmd(&transparency, reference);
}

SelectionCmd* MakeLineStyleCmd(const VorelGDI::CLineStyle& lineStyle, unsigned mask, const CRect& reference)
{
    return new LineStyleSelectionCmd(lineStyle, nullptr, mask, &reference, true);
}

SelectionCmd* MakeBorderCmd(const Border* border)
{
    return new BorderCmd(border, BorderCmd::WholeBorder);
}

SelectionCmd* MakeDecorationCmd(const DecorationObject* decoration)
{
    // A style value without a decoration means that the object's own is taken off, so null gives
    // an UnApply command rather than no command.
    if (!decoration)
        return new DecorationCmd(DecorationCmd::UnApply);
    return new DecorationCmd(DecorationCmd::Apply, decoration, 0xFF);
}

SelectionCmd* MakeWarpCmd(const VorelGDI::CWarpMesh* mesh, Selection& selection)
{
    // Exactly one object must be selected: with zero or two the pointer stays null and the test
    // below returns no command. Whoever calls this maker has to be ready for null.
    DrawObject* object = selection.GetCount() == 1 ? selection.GetAt(0) : nullptr;
    if (!object || !WarpCmd::CanWarp(*object))
        return nullptr;
    // Tested after the object check, so removing a warp also needs a single object that CanWarp
    // accepts.
    if (!mesh)
        return new WarpCmd(WarpCmd::RemoveAndPark, 0);
    return new WarpApplyCmd(mesh);
}

SelectionCmd* MakeThreeDCmd(const V3dApplet::Parameters& parameters)
{
    return new ThreeDCmd(parameters);
}

} // namespace

// Plain function pointers are handed over, so the makers carry no state and there is nothing to
// release.
void RegisterObjectStyleCommandMakers()
{
    ObStyleAtt_FilterEffect::SetEffectsCommandMaker(&MakeEffectsCmd);
    ObStyleAttCommandMakers& makers = ObStyleAttCommandMakers::Get();
    makers.brushFill = &MakeBrushFillCmd;
    makers.lineFill = &MakeLineFillCmd;
    makers.transparency = &MakeTransparencyCmd;
    makers.lineStyle = &MakeLineStyleCmd;
    makers.border = &MakeBorderCmd;
    makers.decoration = &MakeDecorationCmd;
    makers.warp = &MakeWarpCmd;
    makers.threeD = &MakeThreeDCmd;
}
