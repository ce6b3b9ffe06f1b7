#pragma once

#include "tools/gestures/DragGesture.h"

// Dragging a column or row guide of the page's layout grid between its
// neighbours and the margins.
class LayoutGuideGesture : public DragGesture
{
public:
    explicit LayoutGuideGesture(SelectTool& tool);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;
};
