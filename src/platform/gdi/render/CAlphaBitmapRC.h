#pragma once

#include "platform/gdi/render/CBitmapRC.h"

namespace VorelGDI {

// A bitmap render context that starts fully transparent and records
// coverage in the alpha channel, for pictures of objects that are later
// blended over something else. Its bitmap counts as opaque until
// SetBitmapAlpha says the alpha is complete.
class CAlphaBitmapRC : public CBitmapRC
{
public:
    CAlphaBitmapRC(int colourOrder, int width, int height, int bitsPerPixel,
                   int dpi = CLtBitmap::DefaultResolution);

    // The drawing is finished: the bitmap blends by its alpha from now on.
    void SetBitmapAlpha();
};

} // namespace VorelGDI
