#pragma once

#include "tools/gestures/TransformGesture.h"

// Dragging the rotate zone round a handle: "Object Rotate" about the
// selection's rotation centre.
class RotateGesture : public TransformGesture
{
public:
    explicit RotateGesture(SelectTool& tool);

    // One step of the drag (true) or its end (false).
    void Rotate(bool inProgress);
    void ApplyTransformStep(bool inProgress) override { Rotate(inProgress); }

protected:
    void RunEntryPoint(bool inProgress) override;
};
