#pragma once

#include "tools/gestures/crop/CropGesture.h"

// A Ctrl-drag inside a cropped picture: each 100 pixels up doubles the
// picture about the crop's centre, each 100 down halves it; the crop stays
// in place ("Scale Cropped Object").
class CropZoomGesture : public CropGesture
{
public:
    using CropGesture::CropGesture;

protected:
    void Apply(bool preview) override;
};
