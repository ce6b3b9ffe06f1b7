#pragma once

#include "tools/gestures/DragGesture.h"

// Dragging a rectangle over the page: selects what it encloses on
// release; records nothing.
class MarqueeGesture : public DragGesture
{
public:
    explicit MarqueeGesture(SelectTool& tool);

    void Finish(UINT flags) override;
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;
};
