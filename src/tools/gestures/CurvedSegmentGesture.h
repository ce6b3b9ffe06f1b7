#pragma once

#include "tools/gestures/CurveGesture.h"

// The curve point at the pressed parameter follows the pointer: both controls of the segment move in the proportions that keep it there.
class CurvedSegmentGesture : public CurveGesture
{
public:
    using CurveGesture::CurveGesture;
    void Step(UINT flags) override;
};
