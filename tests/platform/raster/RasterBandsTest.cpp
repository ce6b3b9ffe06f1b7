#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "EffectsGolden.h"
#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CRasterBands.h"

// How work is cut into bands at the size where splitting starts, and that the
// pixels stay the same on either side of it.
using namespace RasterGolden;

namespace {

class ThreadLimit
{
public:
    explicit ThreadLimit(int threads) { CRasterBands::SetThreadLimit(threads); }
    ~ThreadLimit() { CRasterBands::SetThreadLimit(0); }
};

struct Split
{
    std::vector<std::pair<int, int>> bands; // in order
    std::set<std::thread::id> threads;
};

Split SplitOf(int count, int minimum)
{
    std::mutex mutex;
    Split split;
    CRasterBands::For(count, minimum, [&](int begin, int end) {
        std::lock_guard lock(mutex);
        split.bands.emplace_back(begin, end);
        split.threads.insert(std::this_thread::get_id());
    });
    std::sort(split.bands.begin(), split.bands.end());
    return split;
}

bool SameMask(const CAlphaMask& a, const CAlphaMask& b)
{
    if (a.Area() != b.Area())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y)))
            return false;
    return true;
}

} // namespace

TEST(RasterBands, WakesAThreadOnlyForEachMinimum)
{
    const ThreadLimit limit(8);
    const int threads = CRasterBands::ThreadLimit();
    struct Case
    {
        int count, minimum;
    };
    // Just below and at two threads' worth, an uneven count, more work than
    // the pool's threads, a minimum larger than the count, and minimums too
    // small to quarter.
    const Case cases[] = {{199, 100}, {200, 100}, {201, 100}, {599, 100}, {100000, 7},
                          {1, 1},     {5, 64},    {9, 3},     {40, 1}};
    for (const Case& c : cases) {
        const Split split = SplitOf(c.count, c.minimum);
        const int used = std::clamp(std::min(threads, c.count / c.minimum), 1, threads);
        EXPECT_LE(int(split.threads.size()), used) << c.count << " by " << c.minimum;
        if (used == 1) {
            ASSERT_EQ(split.bands.size(), 1u) << c.count << " by " << c.minimum;
        } else {
            EXPECT_GT(split.bands.size(), 1u) << c.count << " by " << c.minimum;
            EXPECT_LE(int(split.bands.size()), 4 * used) << c.count << " by " << c.minimum;
        }
        int next = 0;
        for (const auto& [begin, end] : split.bands) {
            EXPECT_EQ(begin, next) << c.count << " by " << c.minimum;
            EXPECT_GE(end - begin, std::max(1, std::min(c.count, c.minimum / 4)))
                << c.count << " by " << c.minimum;
            next = end;
        }
        EXPECT_EQ(next, c.count);
    }
}

TEST(RasterBands, RowsPerBandMakeBandsOfEnoughPixels)
{
    for (int width : {1, 7, 256, 1000, CRasterBands::c_nBandPixels, CRasterBands::c_nBandPixels + 1}) {
        const int rows = CRasterBands::RowsPerBand(width);
        EXPECT_GE(std::int64_t(rows) * width, CRasterBands::c_nBandPixels) << width;
        EXPECT_LT(std::int64_t(rows - 1) * width, CRasterBands::c_nBandPixels + width) << width;
    }
    EXPECT_EQ(CRasterBands::RowsPerBand(0), CRasterBands::RowsPerBand(1));
}

TEST(RasterBands, PixelsAtTheSplitThresholdMatchOneThread)
{
    // Heights one row short of two bands and at two bands, at the callers'
    // own band sizes (no test override), so the threshold itself decides.
    const int width = 256;
    const int rows = CRasterBands::RowsPerBand(width);
    for (int height : {2 * rows - 1, 2 * rows, 2 * rows + 9}) {
        CAlphaMask one = Pattern(width, height, 0), many = one;
        QImage paintedOne = Backdrop(width, height, 4), paintedMany = paintedOne;
        {
            const ThreadLimit limit(1);
            CAlphaBlur::Blur(one, 6.0);
            CEffectBlend::PaintMask(paintedOne, one.Origin(), one, 0x3060A0, 180, CEffectBlend::Normal, false);
            CEffectBlend::PaintMask(paintedOne, one.Origin(), one, 0xA06030, 140, CEffectBlend::Screen, true);
        }
        {
            const ThreadLimit limit(8);
            CAlphaBlur::Blur(many, 6.0);
            CEffectBlend::PaintMask(paintedMany, many.Origin(), many, 0x3060A0, 180, CEffectBlend::Normal,
                                    false);
            CEffectBlend::PaintMask(paintedMany, many.Origin(), many, 0xA06030, 140, CEffectBlend::Screen, true);
        }
        EXPECT_TRUE(SameMask(one, many)) << height;
        EXPECT_EQ(paintedOne, paintedMany) << height;
    }
}
