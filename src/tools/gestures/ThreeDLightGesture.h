#pragma once

#include "tools/gestures/DragGesture.h"

class ThreeDTool;

// A drag of one light handle of a 3-D object: the light follows the
// pointer over the trackball's ball, drawn in draft quality, and the
// release makes it one step.
class ThreeDLightGesture : public DragGesture
{
public:
    explicit ThreeDLightGesture(ThreeDTool& tool);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

private:
    ThreeDTool& m_threeDTool;
    bool m_bStarted = false;
};
