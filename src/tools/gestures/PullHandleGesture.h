#pragma once

#include "tools/gestures/CurveGesture.h"

// Drawing mode with Bezier segments: the control next to the end node is collapsed onto it and becomes the handle that the next moves pull out.
class PullHandleGesture : public CurveGesture
{
public:
    using CurveGesture::CurveGesture;
    void Step(UINT flags) override;
};
