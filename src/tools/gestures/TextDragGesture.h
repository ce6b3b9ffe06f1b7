#pragma once

#include "tools/gestures/DragGesture.h"

class TextEditTool;

// Dragging selected text: the desktop's drag runs from the start (the
// drop lands in this view, another one or another program), and each
// step of the tool's own moves shows where the text would go.
class TextDragGesture : public DragGesture
{
public:
    explicit TextDragGesture(TextEditTool& tool);

    void Start(UINT flags) override;
    void Step(UINT flags) override;

private:
    TextEditTool& m_text;
};
