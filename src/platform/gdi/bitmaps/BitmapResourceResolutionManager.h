#pragma once

namespace VorelGDI {

// The program-wide limit on how far screen drawing reduces a bitmap, and the
// level a zoom asks for.
class BitmapResourceResolutionManager
{
public:
    static BitmapResourceResolutionManager& GetInstance();

    static constexpr int DefaultMaxLevel = 4;
    int GetMaxLevel() const { return m_nMaxLevel; }
    // Kept within 0 and BitmapResource::MaxSubSamplingIndex.
    void SetMaxLevel(int level);

    // The level that draws a source of that pixel size at that device size:
    // the largest n up to the maximum with 2^n not above the integer ratio
    // (the smaller of the two sides' ratios); 0 when any size is 0.
    int ChooseLevel(int sourceWidth, int sourceHeight, int deviceWidth, int deviceHeight) const;

private:
    int m_nMaxLevel = DefaultMaxLevel;
};

} // namespace VorelGDI
