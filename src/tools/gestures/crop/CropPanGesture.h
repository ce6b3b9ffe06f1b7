#pragma once

#include "tools/gestures/crop/CropGesture.h"

// A drag inside a cropped picture: the picture moves behind its crop,
// whose window stays in place on the page ("Pan Cropped Object").
class CropPanGesture : public CropGesture
{
public:
    using CropGesture::CropGesture;

protected:
    void Apply(bool preview) override;
};
