#pragma once

#include "model/text/frames/FrameObjectPosition.h"
#include "platform/geom/V2DPolyCurve.h"

class CurveFrame;

// A snapshot of a curve frame: the frame's, and in a full snapshot its curve.
class CurveFramePosition : public FrameObjectPosition
{
    DECLARE_DYNAMIC(CurveFramePosition)

public:
    CurveFramePosition(CurveFrame* frame, bool full);

    void Restore(bool refresh) override;

private:
    CurveFrame* m_pCurveFrame;
    V2DPolyCurve m_Curve;
};
