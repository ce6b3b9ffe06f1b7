/*
 * Applies an outline edit to a selected curve frame and records its placement on both sides of the
 * edit. Do captures, swaps the curve and captures again; Undo and Redo swap the curve and then
 * restore the matching capture. The swap has to come first, because setting the curve re-bases the
 * frame and would displace a placement restored earlier.
 */
#include "commands/shapes/CurveFrameCmd.h"

#include <memory>

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/text/frames/CurveFrame.h"
#include "platform/geom/V2DPolyCurve.h"

CurveFrameCmd::CurveFrameCmd(int kind, const V2DPolyCurve& curve) : PolyCurveCmd(kind, curve)
{
}

CurveFrameCmd::~CurveFrameCmd() = default;

namespace {

CurveFrame* SelectedCurveFrame(Selection* selection)
{
    return selection ? dynamic_cast<CurveFrame*>(selection->GetSingleObject()) : nullptr;
}

} // namespace

V2DPolyCurve* CurveFrameCmd::GetCurve(Selection* selection)
{
    if (CurveFrame* frame = SelectedCurveFrame(selection))
        return new V2DPolyCurve(frame->GetCurve());
    return PolyCurveCmd::GetCurve(selection);
}

void CurveFrameCmd::SetCurve(Selection* selection, const V2DPolyCurve* curve)
{
    CurveFrame* frame = SelectedCurveFrame(selection);
    if (!frame || !curve) {
        // The base class handles objects that are not curve frames, and a null curve as well.
        PolyCurveCmd::SetCurve(selection, curve);
        return;
    }
    frame->SetCurve(curve, false);
    frame->InvalidateBounds(DrawObject::InvalidateDelay);
}

void CurveFrameCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Selection* stored = GetSelection();
    // Probe first: without a curve on the object nothing is recorded.
    if (!stored || !std::unique_ptr<V2DPolyCurve>(GetCurve(stored)))
        return;
    m_Before.CaptureSelection(*stored, true);
    if (!SwapCurve())
        return;
    // Taken after the swap, so it holds the re-based placement that Redo needs.
    m_After.CaptureSelection(*stored, true);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void CurveFrameCmd::Redo()
{
    if (!SwapCurve())
        return;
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
