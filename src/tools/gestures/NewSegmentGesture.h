#pragma once

#include "tools/gestures/CurveGesture.h"

// Drawing mode: a new segment from the selected end to the pointer, or the first handle of a curve being started.
class NewSegmentGesture : public CurveGesture
{
public:
    using CurveGesture::CurveGesture;
    void Step(UINT flags) override;
};
