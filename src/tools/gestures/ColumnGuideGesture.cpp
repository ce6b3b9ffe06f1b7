/*
 * Hands each phase of the drag to FrameEditTool, which does the resizing. Step and Finish share
 * Apply and differ only in whether the change is recorded.
 */
#include "tools/gestures/ColumnGuideGesture.h"

#include "tools/text/FrameEditTool.h"

ColumnGuideGesture::ColumnGuideGesture(FrameEditTool& tool) : DragGesture(tool), m_frame(tool) {}

void ColumnGuideGesture::Start(UINT)
{
    m_frame.BeginColumnGuideDrag();
}

void ColumnGuideGesture::Step(UINT)
{
    Apply(false);
}

void ColumnGuideGesture::Finish(UINT)
{
    Apply(true);
    m_frame.EndColumnGuideDrag();
}

void ColumnGuideGesture::Cancel()
{
    m_frame.CancelColumnGuideDrag();
}

void ColumnGuideGesture::Apply(bool record)
{
    // Both blind states resize a blind; any other hit state counts as a margin.
    const int state = m_frame.GetHitState();
    if (state == FrameEditTool::StateColumnBlindTop || state == FrameEditTool::StateColumnBlindBottom)
        m_frame.ResizeColumnBlind(record);
    else
        m_frame.ResizeColumnMargin(record);
}
