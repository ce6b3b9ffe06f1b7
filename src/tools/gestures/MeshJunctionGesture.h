#pragma once

#include "tools/gestures/DragGesture.h"

class WarpEditTool;

// A drag of the picked junctions of a mesh warp: they follow the pointer,
// their handles with them; one "Move Mesh Node(s)" step on release.
class MeshJunctionGesture : public DragGesture
{
public:
    explicit MeshJunctionGesture(WarpEditTool& tool);

    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

protected:
    WarpEditTool& m_warpTool;
};
