#pragma once

namespace VorelGDI {
class CBitmap;
}

namespace Texture {

// Pixel formats of the texturer: 1 eight bits or fewer, 2 opaque colour,
// 3 colour with alpha.
enum PixelFormat : int
{
    PixelFormatIndexed = 1,
    PixelFormatRGB = 2,
    PixelFormatARGB = 3
};

// The pixel format that holds the bitmap's depth (0 for a bitmap without
// pixels).
int GetPixelFormat(const VorelGDI::CBitmap& bitmap);

// How a texturer turns tiles of one pixel format into pixels of another.
struct COptions
{
    int m_nSourceFormat = PixelFormatARGB;
    // The format tiles are made in, and the format of the pixels they are
    // drawn onto; border art keeps the two equal.
    int m_nDestFormat = PixelFormatARGB;
    int m_nDestFormatTarget = PixelFormatARGB;
    // Tiles are resampled smoothly when scaled.
    bool m_bSmoothScaling = true;
};

} // namespace Texture
