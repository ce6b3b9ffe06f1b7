#pragma once

#include <array>

#include "platform/mfc/CRect.h"
#include "platform/raster/CLevelsParams.h"

namespace VorelGDI {
class CLtBitmap;
}

// Works out levels from a bitmap's pixels. Automatic contrast stretches the
// darkest and the lightest colour levels found (a tiny share of outliers at
// each end left out) over the whole range, the same for red, green and blue
// so that colours keep their balance.
class CLevelsEffect
{
public:
    // The share of pixels left out at each end, in parts per thousand.
    static constexpr int ClipPerMille = 1;

    CLevelsEffect() = default;

    // The levels for the bitmap's pixels inside area (empty: all of them),
    // leaving out those inside exclude (empty: none). A bitmap without
    // pixels, or of one level only, leaves every channel straight.
    void AutoContrast(const VorelGDI::CLtBitmap& bitmap, const CRect& area, const CRect& exclude);

    const CLevelsParams::Channel& GetChannel(int channel) const { return m_channels.at(size_t(channel)); }

private:
    std::array<CLevelsParams::Channel, CLevelsParams::ChannelCount> m_channels{};
};
