#pragma once

#include "model/settings/PolyFilter.h"
#include "platform/mfc/Types.h"

namespace VorelGDI {
class CLtBitmap;
} // namespace VorelGDI

// Traces the outline of what a picture shows: the pixels whose value is not
// the background's.
class BitmapPolyFilter : public PolyFilter
{
public:
    // Appends the outline of the bitmap taken at width x height (resized
    // when it has another size): going round, the first shape pixel of each
    // row from the left (top to bottom), of each column from the bottom
    // (left to right), of each row from the right (bottom to top) and of
    // each column from the top (right to left); then CompletePolygon. The
    // background is a 32-bit ARGB value; with zero alpha, every fully
    // transparent pixel counts as background, since a premultiplied bitmap
    // keeps no colour for them. A size without pixels, or one too large to
    // trace, gives the rectangle.
    void TracePolygon(V2DArrayPoint& points, const VorelGDI::CLtBitmap& bitmap, int width, int height,
                      DWORD background) const;
};
