/*
 * Creates the bitmap with a transparent background but marks it opaque at once; SetBitmapAlpha
 * reverses the mark, and both steps are skipped without a bitmap.
 */
#include "platform/gdi/render/CAlphaBitmapRC.h"

namespace VorelGDI {

CAlphaBitmapRC::CAlphaBitmapRC(int colourOrder, int width, int height, int bitsPerPixel, int dpi)
    : CBitmapRC(colourOrder, width, height, bitsPerPixel, true, dpi)
{
    if (CLtBitmap* bitmap = GetBitmap())
        bitmap->SetTransparent(false);
}

void CAlphaBitmapRC::SetBitmapAlpha()
{
    if (CLtBitmap* bitmap = GetBitmap())
        bitmap->SetTransparent(true);
}

} // namespace VorelGDI
