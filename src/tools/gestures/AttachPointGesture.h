#pragma once

#include "tools/gestures/DragGesture.h"

// Dragging the point where an object is attached to text, within its
// story or off it onto the page.
class AttachPointGesture : public DragGesture
{
public:
    explicit AttachPointGesture(SelectTool& tool);
};
