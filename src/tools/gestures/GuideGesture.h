#pragma once

#include "tools/gestures/DragGesture.h"

// Dragging a ruler guide along, or off the page to delete it.
class GuideGesture : public DragGesture
{
public:
    explicit GuideGesture(SelectTool& tool);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;
};
