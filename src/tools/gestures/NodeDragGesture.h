#pragma once

#include "tools/gestures/CurveGesture.h"

// Every selected node moves with the hot node, so the hot node follows the pointer; an end node that closes or joins lands on the target.
class NodeDragGesture : public CurveGesture
{
public:
    using CurveGesture::CurveGesture;
    void Step(UINT flags) override;
};
