#pragma once

#include "tools/gestures/DragGesture.h"

class WarpEditTool;

// A marquee of junctions dragged inside a mesh warp: the junctions in its
// box become the picked ones (Shift adds them). It changes the selection of
// junctions only, so it is no undo step; a click puts the target on the
// nearest curve.
class MeshMarqueeGesture : public DragGesture
{
public:
    explicit MeshMarqueeGesture(WarpEditTool& tool);

    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;

private:
    WarpEditTool& m_warpTool;
};
