#pragma once

#include "tools/gestures/DragGesture.h"

class ThreeDTool;

// A drag of the trackball round a 3-D object: a grip turns the solid about
// one axis, the rim about the view axis, the inside about both; drawn in
// draft quality while it runs, one step on release.
class TrackballGesture : public DragGesture
{
public:
    explicit TrackballGesture(ThreeDTool& tool);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

private:
    ThreeDTool& m_threeDTool;
    bool m_bStarted = false;
};
