#pragma once

#include "tools/gestures/crop/CropGesture.h"

// A selection handle of a cropped picture: the crop, not the picture, is
// resized as the pointer tool would resize the box.
class CropResizeGesture : public CropGesture
{
public:
    using CropGesture::CropGesture;

protected:
    void Apply(bool preview) override;
};
