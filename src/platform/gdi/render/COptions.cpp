/*
 * Sorts a bitmap's depth into the texturer's formats: 8 bits give indexed, 24 opaque colour, 32
 * colour with alpha.
 */
#include "platform/gdi/render/COptions.h"

#include "platform/gdi/bitmaps/CBitmap.h"

namespace Texture {

int GetPixelFormat(const VorelGDI::CBitmap& bitmap)
{
    const int bits = bitmap.GetBitsPerPixel();
    if (bits <= 0)
        return 0;
    if (bits <= 8)
        return PixelFormatIndexed;
    return bits == 32 ? PixelFormatARGB : PixelFormatRGB;
}

} // namespace Texture
