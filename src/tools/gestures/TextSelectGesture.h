#pragma once

#include "tools/gestures/DragGesture.h"

class TextEditTool;

// Selecting text by dragging: the press places the caret (or selects the
// word, paragraph or story the click count asks for), each step extends
// the selection to the pointer, across the frames of the chain, and the
// release completes a selection of several ranges (Ctrl).
class TextSelectGesture : public DragGesture
{
public:
    explicit TextSelectGesture(TextEditTool& tool);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;

private:
    TextEditTool& m_text;
};
