#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <mutex>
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

std::vector<std::pair<int, int>> BandsOf(int count, int minimum)
{
    std::mutex mutex;
    std::vector<std::pair<int, int>> bands;
    CRasterBands::For(count, minimum, [&](int begin, int end) {
        std::lock_guard lock(mutex);
        bands.emplace_back(begin, end);
    });
    std::sort(bands.begin(), bands.end());
    return bands;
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

TEST(RasterBands, SplitsOnlyWhenEveryBandHasTheMinimum)
{
    const ThreadLimit limit(8);
    const int threads = CRasterBands::ThreadLimit();
    struct Case
    {
        int count, minimum;
    };
    // Just below and at two bands' worth, an uneven count, more bands than
    // the pool takes, and a minimum larger than the count.
    const Case cases[] = {{199, 100}, {200, 100}, {201, 100}, {599, 100}, {1000, 7}, {1, 1}, {5, 64}};
    for (const Case& c : cases) {
        const auto bands = BandsOf(c.count, c.minimum);
        const int expected = threads <= 1 ? 1 : std::clamp(c.count / c.minimum, 1, threads * 4);
        ASSERT_EQ(int(bands.size()), expected) << c.count << " by " << c.minimum;
        int next = 0;
        for (const auto& [begin, end] : bands) {
            EXPECT_EQ(begin, next) << c.count << " by " << c.minimum;
            if (expected > 1) {
                EXPECT_GE(end - begin, c.minimum) << c.count << " by " << c.minimum;
            }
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
