#pragma once

#include "model/text/PointSizeScaler.h"

// Scales the text sizes of every run of a path text object; the path is
// scaled by the object, and no origin moves.
class PathTextPointSizeScaler : public PointSizeScaler
{
public:
    explicit PathTextPointSizeScaler(double factor) : PointSizeScaler(factor) {}

    void Scale(ArtTextObject& object) override;
};
