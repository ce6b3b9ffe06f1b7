#pragma once

#include "tools/gestures/DragGesture.h"

class TextEditTool;

// Alt-dragging over text: selects the rectangle of text between the press
// and the pointer, one range a line, in the column under the pointer.
class ColumnSelectGesture : public DragGesture
{
public:
    explicit ColumnSelectGesture(TextEditTool& tool);

    void Start(UINT flags) override;
    void Step(UINT flags) override;

private:
    TextEditTool& m_text;
};
