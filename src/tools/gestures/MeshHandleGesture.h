#pragma once

#include "tools/gestures/MeshJunctionGesture.h"

// A drag of a curve handle, or of a curve by a point on it (both of its
// handles move): the curve bends live; one "Move Mesh Node(s)" step on
// release; a press on a curve that ends as a click puts the target there.
class MeshHandleGesture : public MeshJunctionGesture
{
public:
    explicit MeshHandleGesture(WarpEditTool& tool);
};
