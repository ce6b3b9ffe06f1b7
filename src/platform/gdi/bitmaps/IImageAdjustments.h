#pragma once

class QImage;

namespace VorelGDI {

// Adjustments of a picture's pixels that a render context applies while it
// draws (PushImageAdjustments). The raster library's filter parameters
// implement it for the sets that can run at draw time.
class IImageAdjustments
{
public:
    virtual ~IImageAdjustments() = default;
    // Changes the pixels in place: the image is Format_ARGB32 (straight
    // alpha) and keeps its size and format.
    virtual void AdjustImage(QImage& image) const = 0;
};

} // namespace VorelGDI
