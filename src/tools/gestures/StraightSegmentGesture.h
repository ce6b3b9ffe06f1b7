#pragma once

#include "tools/gestures/CurveGesture.h"

// A straight segment gets two sharp controls on the first move and is handed over to the curved-segment drag, which shapes it.
class StraightSegmentGesture : public CurveGesture
{
public:
    using CurveGesture::CurveGesture;
    void Step(UINT flags) override;
};
