#pragma once

#include "platform/mfc/CPoint.h"
#include "tools/gestures/TransformGesture.h"

// Dragging the selection by its inside, its band or after a held press:
// "Object Move", refused when an object would land where it may not.
class MoveGesture : public TransformGesture
{
public:
    explicit MoveGesture(SelectTool& tool);

    // One step of the drag (true) or its end (false).
    void Move(bool inProgress);

protected:
    void RunEntryPoint(bool inProgress) override;

private:
    // The snapped translation of the drag so far.
    CPoint Translation();
    // With every object at its new place: the message that refuses the
    // move (0 when it may go), or kDropSilently.
    UINT CheckContainers();
    UINT CheckContainer(DrawObject* object);
};
