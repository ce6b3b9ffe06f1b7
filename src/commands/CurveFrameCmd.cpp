/*
 * Exchanges an object's curve with the held one and keeps the object's state from both sides of
 * the change. Do captures the two states around the first swap; Undo and Redo swap again and then
 * restore the matching state.
 */
#include "commands/CurveFrameCmd.h"

#include <memory>

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "platform/geom/V2DPolyCurve.h"

CurveFrameCmd::CurveFrameCmd(int kind, const V2DPolyCurve& curve) : PolyCurveCmd(kind, curve)
{
}

CurveFrameCmd::~CurveFrameCmd() = default;

void CurveFrameCmd::Do(Selection* selection)
{
    // A null selection leaves the stored one in use.
    if (selection)
        SetSelection(*selection);
    Selection* stored = GetSelection();
    // Probe first: without a curve on the object nothing is recorded.
    if (!stored || !std::unique_ptr<V2DPolyCurve>(GetCurve(stored)))
        return;
    // Has to precede the swap, or Undo would restore the changed state.
    m_Before.CaptureSelection(*stored, true);
    if (!SwapCurve())
        return;
    m_After.CaptureSelection(*stored, true);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void CurveFrameCmd::Redo()
{
    if (!SwapCurve())
        return;
    // Restored after the swap, so that the captured state has the last word.
    m_After.RestoreAll(false);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void CurveFrameCmd::Undo()
{
    if (!SwapCurve())
        return;
    m_Before.RestoreAll(false);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}
