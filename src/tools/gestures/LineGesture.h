#pragma once

#include "tools/gestures/DragGesture.h"

class LineTool;

// Dragging a straight line from the press to the pointer: a new line, or
// a segment added at an open end of the selected line. The tool makes or
// extends the line on release; the feedback is the line itself.
class LineGesture : public DragGesture
{
public:
    explicit LineGesture(LineTool& tool);

    void Finish(UINT flags) override;
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;

private:
    LineTool& m_line;
};
