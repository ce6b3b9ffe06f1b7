#pragma once

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/kernel/CPtr.h"

namespace VorelGDI {

// A render context that draws into a bitmap of its own. The view maps
// document units to the bitmap's pixels at its resolution (96 dpi unless
// given). When the bitmap cannot be made (another depth than 32 bits, a
// size that is not positive or too large) the context is not valid and
// draws nothing.
class CBitmapRC : public CRenderContextStack
{
public:
    // The background is opaque white, or with transparentBackground fully
    // transparent (and the bitmap then counts its alpha when drawn).
    CBitmapRC(int width, int height, int bitsPerPixel = 32, bool transparentBackground = false,
              int dpi = CLtBitmap::DefaultResolution);
    ~CBitmapRC() override;

    // The bitmap drawn into; null when there is none. Ends the painter on
    // it, so the caller may change or replace its pixels.
    CLtBitmap* GetBitmap() const
    {
        EndPainting();
        return m_pBitmap.get();
    }
    // Hands the bitmap over; the context has no target afterwards.
    Kernel::CPtr<CLtBitmap> DetachBitmap();

protected:
    // For kinds that pass a colour order to the bitmap.
    CBitmapRC(int colourOrder, int width, int height, int bitsPerPixel, bool transparentBackground, int dpi);

private:
    void MakeBitmap(int colourOrder, int width, int height, int bitsPerPixel, bool transparentBackground,
                    int dpi);

    Kernel::CPtr<CLtBitmap> m_pBitmap;
};

} // namespace VorelGDI
