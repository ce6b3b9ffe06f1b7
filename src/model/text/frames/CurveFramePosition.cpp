/*
 * Saves and puts back a curve frame's state: a full snapshot copies the curve, and Restore sets it
 * after the base state, keeping the placement just restored.
 */
#include "model/text/frames/CurveFramePosition.h"

#include "model/text/frames/CurveFrame.h"

IMPLEMENT_DYNAMIC(CurveFramePosition, FrameObjectPosition)

CurveFramePosition::CurveFramePosition(CurveFrame* frame, bool full)
    : FrameObjectPosition(frame, full), m_pCurveFrame(frame)
{
    if (full)
        m_Curve = frame->GetCurve();
}

void CurveFramePosition::Restore(bool refresh)
{
    FrameObjectPosition::Restore(refresh);
    if (IsFull())
        m_pCurveFrame->SetCurve(&m_Curve, true);
    if (refresh)
        m_pCurveFrame->InvalidateBounds(DrawObject::InvalidateDelay);
}
