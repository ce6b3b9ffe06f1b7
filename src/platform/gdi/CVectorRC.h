#pragma once

#include "platform/gdi/CRenderContextStack.h"

namespace VorelGDI {

// A render context whose output is vectors rather than pixels: it has no
// image, so nothing is rasterised into it and it has no raster resolution.
// Drawing code asks for it by type (pictures leave out what only raster
// output shows, such as printer checks). Its logical units are document
// units at 96 dpi for the coordinate conversions.
class CVectorRC : public CRenderContextStack
{
public:
    // The options are kept for the drawing code that records into it.
    explicit CVectorRC(int options = 0);

    int GetOptions() const { return m_nOptions; }
    bool HasRasterDpi() const override { return false; }

private:
    int m_nOptions;
};

} // namespace VorelGDI
