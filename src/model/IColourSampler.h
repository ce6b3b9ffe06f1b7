#pragma once

#include "platform/mfc/CPoint.h"

class Tool;

// The colour picker as a panel's button drives it from outside the view:
// a pick started when the pointer leaves the button, sampled at screen
// points while the button is held, finished where it comes up.
class IColourSampler
{
public:
    virtual ~IColourSampler() = default;

    // The tool the view goes back to after a pick (borrowed).
    virtual void SetReturnTool(Tool* tool) = 0;
    // Starts a pick: the magnifier and the render context.
    virtual void StartSampling() = 0;
    virtual bool IsSampling() const = 0;
    // The colour at the screen point goes to the view as the live colour
    // (hint 52); whether one was found.
    virtual bool SampleAtScreen(const CPoint& screen) = 0;
    // A last sample at the point, the pick ended, the view back with the
    // tool to return to, then the colour sent as the picked one (hint 53).
    virtual void FinishSampling(const CPoint& screen) = 0;
};
