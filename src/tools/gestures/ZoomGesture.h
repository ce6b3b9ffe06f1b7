#pragma once

#include "tools/gestures/DragGesture.h"

class ZoomTool;

// The zoom tool's rectangle: a drag under three pixels is a click (one
// zoom step), a larger one zooms so that the rectangle fills the view,
// or with Shift so that the view shrinks into it.
class ZoomGesture : public DragGesture
{
public:
    explicit ZoomGesture(ZoomTool& tool);

    void Finish(UINT flags) override;

private:
    ZoomTool& m_zoomTool;
};
