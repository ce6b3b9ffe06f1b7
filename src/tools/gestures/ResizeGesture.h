#pragma once

#include "tools/gestures/TransformGesture.h"

// Dragging one of the eight handles: "Object Resize".
class ResizeGesture : public TransformGesture
{
public:
    explicit ResizeGesture(SelectTool& tool);

    // One step of the drag (true) or its end (false).
    void Resize(bool inProgress);
    void ApplyTransformStep(bool inProgress) override { Resize(inProgress); }

protected:
    void RunEntryPoint(bool inProgress) override;

private:
    // How the object keeps to a guide it is stuck to: 1 its vertical
    // centre line, 2 its horizontal one, 3 both.
    int GuideSnapMode();
};
