#pragma once

#include "tools/gestures/RestoringGesture.h"

// A Ctrl-drag in position mode: each 100 pixels up doubles the picture
// inside its frame, each 100 down halves it.
class PictureZoomGesture : public RestoringGesture
{
public:
    using RestoringGesture::RestoringGesture;

    static constexpr double PixelsPerDoubling = 100;

protected:
    void Apply(bool preview) override;
};
