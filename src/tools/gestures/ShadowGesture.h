#pragma once

#include "tools/gestures/DragGesture.h"

class ShadowTool;

// A drag of the shadow tool: a handle of the shadow, or anywhere else to
// make a shadow or move it. It opens one "Edit Shadow" step at the start,
// adjusts that command at every step, and on cancel takes the step back.
class ShadowGesture : public DragGesture
{
public:
    explicit ShadowGesture(ShadowTool& tool);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

private:
    // The handle's step at the drag point.
    void StepHandle(UINT flags);

    ShadowTool& m_shadowTool;
    bool m_bStarted = false;
};
