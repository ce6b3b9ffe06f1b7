#pragma once

#include "tools/gestures/TransformGesture.h"

// Dragging the rotation-centre marker: "Move Rotate Center" for one
// object; for several the centre is only kept by the selection.
class RotationCentreGesture : public TransformGesture
{
public:
    explicit RotationCentreGesture(SelectTool& tool);

    // One step of the drag (true) or its end (false).
    void MoveCentre(bool inProgress);
    void ApplyTransformStep(bool inProgress) override { MoveCentre(inProgress); }

protected:
    void RunEntryPoint(bool inProgress) override;
};
