#pragma once

#include "tools/gestures/CurveGesture.h"

// The control point under the pointer, or the handle pulled out beyond an end node while drawing, follows the pointer; its partner keeps a smooth or symmetric pair in shape.
class ControlPointGesture : public CurveGesture
{
public:
    using CurveGesture::CurveGesture;
    void Step(UINT flags) override;
};
