/*
 * Holds one program-wide limit on sub-sampling and picks, from the source and device sizes, how
 * far a bitmap can be reduced within it.
 */
#include "platform/gdi/bitmaps/BitmapResourceResolutionManager.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/bitmaps/BitmapResource.h"

namespace VorelGDI {

BitmapResourceResolutionManager& BitmapResourceResolutionManager::GetInstance()
{
    static BitmapResourceResolutionManager instance;
    return instance;
}

void BitmapResourceResolutionManager::SetMaxLevel(int level)
{
    m_nMaxLevel = std::clamp(level, 0, BitmapResource::MaxSubSamplingIndex);
}

int BitmapResourceResolutionManager::ChooseLevel(int sourceWidth, int sourceHeight, int deviceWidth,
                                                 int deviceHeight) const
{
    // Mirrored drawing gives negative device sizes; only the extent counts.
    sourceWidth = std::abs(sourceWidth);
    sourceHeight = std::abs(sourceHeight);
    deviceWidth = std::abs(deviceWidth);
    deviceHeight = std::abs(deviceHeight);
    if (sourceWidth == 0 || sourceHeight == 0 || deviceWidth == 0 || deviceHeight == 0)
        return 0;
    // Integer division and the smaller side keep the reduced bitmap no smaller than the drawn
    // area: 4000 x 3000 drawn at 900 x 700 gives min(4, 4) = 4, so level 2 (1000 x 750). An
    // enlargement gives 0 and ends at level 0.
    const int ratio = std::min(sourceWidth / deviceWidth, sourceHeight / deviceHeight);
    int level = m_nMaxLevel;
    while (level > 0 && (1 << level) > ratio)
        --level;
    return std::max(level, 0);
}

} // namespace VorelGDI
