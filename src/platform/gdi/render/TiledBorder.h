#pragma once

#include <array>

#include "platform/mfc/Types.h"

namespace VorelGDI {

// The widths of the left and right tile columns and the heights of the top
// and bottom tile rows of border art, each a fraction of the picture's
// source width or height: left, right, top, bottom.
using TileRatios = std::array<float, 4>;

// The flags a tiled border is drawn with.
enum TiledBorderFlags : DWORD
{
    TiledBorderLeft = 0x1,
    TiledBorderRight = 0x2,
    TiledBorderTop = 0x4,
    TiledBorderBottom = 0x8,
    TiledBorderSides = 0xF,
    // Two bits of tiling mode: 0x200 sizes the bands as fractions of the box,
    // any other value from the weight; 0x100 stretches each edge tile along
    // its whole side instead of repeating it.
    TiledBorderModeMask = 0x300,
    TiledBorderStretch = 0x100,
    TiledBorderProportional = 0x200,
    // Two bits of placement (value = flags >> 10 & 3): 0 outside the box,
    // 1 centred on its edges, 2 inside it.
    TiledBorderPlacementMask = 0xC00,
    TiledBorderPlacementShift = 10,
    TiledBorderScaleWeight = 0x1000
};

inline int GetTiledBorderPlacement(DWORD flags)
{
    return static_cast<int>((flags >> TiledBorderPlacementShift) & 3);
}

inline bool IsTiledBorderProportional(DWORD flags)
{
    return (flags & TiledBorderModeMask) == TiledBorderProportional;
}

// The bands of the weight mode as multiples of the weight: the ratios with
// left and right multiplied by the picture's aspect (source width over
// height), divided by the smallest of the four, so that the thinnest band
// is exactly the weight. All 0 when the smallest is not positive.
std::array<double, 4> GetWeightBandFactors(const TileRatios& ratios, double aspect);

} // namespace VorelGDI
