/*
 * Makes a bitmap and attaches its image as the paint target, both constructors ending in
 * MakeBitmap. Painting must stop or move off the image before the bitmap leaves, on destruction as
 * on detaching.
 */
#include "platform/gdi/render/CBitmapRC.h"

namespace VorelGDI {

CBitmapRC::CBitmapRC(int width, int height, int bitsPerPixel, bool transparentBackground, int dpi)
    : CBitmapRC(1, width, height, bitsPerPixel, transparentBackground, dpi)
{
}

CBitmapRC::CBitmapRC(int colourOrder, int width, int height, int bitsPerPixel, bool transparentBackground,
                     int dpi)
    : CRenderContextStack(dpi)
{
    MakeBitmap(colourOrder, width, height, bitsPerPixel, transparentBackground, dpi);
}

CBitmapRC::~CBitmapRC()
{
    // The painter must end before the bitmap it paints goes.
    EndPainting();
}

void CBitmapRC::MakeBitmap(int colourOrder, int width, int height, int bitsPerPixel,
                           bool transparentBackground, int dpi)
{
    Kernel::CPtr<CLtBitmap> bitmap(new CLtBitmap);
    // On failure m_pBitmap stays null and no target is attached.
    if (!bitmap->Create(width, height, bitsPerPixel, colourOrder, 0))
        return;
    bitmap->SetResolution(dpi, dpi);
    if (!transparentBackground)
        bitmap->Clear(255, 255, 255);
    bitmap->SetTransparent(transparentBackground);
    m_pBitmap = bitmap;
    AttachTarget(&m_pBitmap->GetImage());
}

Kernel::CPtr<CLtBitmap> CBitmapRC::DetachBitmap()
{
    // The target is dropped first, while the bitmap behind it is still held here.
    AttachTarget(nullptr);
    return std::move(m_pBitmap);
}

} // namespace VorelGDI
