#pragma once

#include "tools/gestures/DragGesture.h"

class FrameEditTool;

// Dragging a column guide of a text frame: a blind (top or bottom edge)
// or a margin (left or right edge) follows the pointer live, and the
// release records it as one undo step.
class ColumnGuideGesture : public DragGesture
{
public:
    explicit ColumnGuideGesture(FrameEditTool& tool);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

private:
    void Apply(bool record);

    FrameEditTool& m_frame;
};
