/*
 * Checks a resampler from outside: which settings Create refuses, what colours Sample gives within
 * and beyond a small picture, and whether a flag raised later is noticed. The sampling tests share
 * one row of eight pixels whose red is 32 times the column, so an expected value follows from x
 * alone. Positions count in pixels with centres at the halves, so x 2.5 is the middle of column 2.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <limits>

#include "platform/raster/CResampler.h"

namespace {

// Red runs 0, 32, up to 224. All pixels are opaque, so their premultiplied and plain colours are
// the same and the tests can compare red directly.
QImage Ramp()
{
    QImage image(8, 1, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < 8; ++x)
        image.setPixel(x, 0, qRgba(x * 32, 0, 0, 255));
    return image;
}

TEST(ResamplerTest, UnknownSettingsGiveNoResampler)
{
    // The second argument is an optional number passed by address: null is accepted by the last
    // call, while zero, not-a-number and a huge value are each refused.
    const double zero = 0, nan = std::numeric_limits<double>::quiet_NaN(), wide = 1e9;
    EXPECT_FALSE(CResampler::Create(4, nullptr, 1, 2, nullptr));
    EXPECT_FALSE(CResampler::Create(-1, nullptr, 1, 2, nullptr));
    EXPECT_FALSE(CResampler::Create(3, nullptr, 2, 2, nullptr));
    EXPECT_FALSE(CResampler::Create(3, nullptr, 1, 3, nullptr));
    EXPECT_FALSE(CResampler::Create(3, &zero, 1, 2, nullptr));
    EXPECT_FALSE(CResampler::Create(3, &nan, 1, 2, nullptr));
    EXPECT_FALSE(CResampler::Create(3, &wide, 1, 2, nullptr));
    const auto made = CResampler::Create(3, nullptr, 1, 2, nullptr);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetRadius(), 3);
}

struct SampleCase
{
    int filter;
    double x;
    int red;
    int tolerance;
};

// Pixel centres give the pixel itself; between them every filter but the
// nearest one lands between the neighbours.
TEST(ResamplerTest, FiltersSampleTheRamp)
{
    const QImage ramp = Ramp();
    // Bilinear at 3.0 lies midway between the centres 2.5 (red 64) and 3.5 (red 96), which gives
    // 80; at 4.0 the neighbours 96 and 128 give 112.
    const SampleCase cases[] = {{CResampler::Nearest, 2.5, 64, 0},   {CResampler::Nearest, 2.9, 64, 0},
                                {CResampler::Bilinear, 2.5, 64, 0},  {CResampler::Bilinear, 3.0, 80, 1},
                                {CResampler::Bicubic, 4.5, 128, 0},  {CResampler::Bicubic, 4.0, 112, 2},
                                {CResampler::Lanczos3, 3.5, 96, 1},  {CResampler::Lanczos3, 4.0, 112, 3}};
    for (const SampleCase& c : cases) {
        const auto resampler = CResampler::Create(c.filter, nullptr, 1, 2, nullptr);
        const QRgb p = resampler->Sample(ramp, c.x, 0.5);
        EXPECT_NEAR(qRed(p), c.red, c.tolerance) << "filter " << c.filter << " at " << c.x;
        EXPECT_EQ(qAlpha(p), 255);
    }
}

TEST(ResamplerTest, EdgesFollowTheEdgeMode)
{
    const QImage ramp = Ramp();
    // The fourth argument chooses what lies outside the picture: 0 mixes in transparency, 1
    // repeats the source, 2 holds the edge pixel.
    const auto transparent = CResampler::Create(CResampler::Bilinear, nullptr, 1, 0, nullptr);
    const auto wrap = CResampler::Create(CResampler::Bilinear, nullptr, 1, 1, nullptr);
    const auto clamp = CResampler::Create(CResampler::Bilinear, nullptr, 1, 2, nullptr);
    // Half a pixel beyond the left edge.
    EXPECT_EQ(qAlpha(transparent->Sample(ramp, 0.0, 0.5)), 128);
    // Column 7 (red 224) is the left neighbour of column 0 when wrapping, so the midpoint is 112.
    EXPECT_NEAR(qRed(wrap->Sample(ramp, 0.0, 0.5)), (0 + 224) / 2, 1);
    EXPECT_EQ(clamp->Sample(ramp, 0.0, 0.5), qRgba(0, 0, 0, 255));
    // Premultiplied colours never exceed their alpha.
    const QRgb p = transparent->Sample(ramp, 8.0, 0.5);
    EXPECT_LE(qRed(p), qAlpha(p));
    // An infinite position gives a fully transparent pixel even when clamping, unlike a far but
    // finite one.
    EXPECT_EQ(clamp->Sample(ramp, std::numeric_limits<double>::infinity(), 0.5), 0u);
    // Far away points see the edge, or the repeated source, never garbage.
    EXPECT_EQ(clamp->Sample(ramp, -1e300, 0.5), qRgba(0, 0, 0, 255));
    // 8000 is a whole number of widths, so 8002.5 wraps to 2.5.
    EXPECT_EQ(wrap->Sample(ramp, 8 * 1000 + 2.5, 0.5), wrap->Sample(ramp, 2.5, 0.5));
}

TEST(ResamplerTest, AbortFlagIsSeen)
{
    std::atomic<bool> abort{false};
    // The flag is passed by address and read later, so it has to outlive the resampler; declaring
    // it first ensures that.
    const auto resampler = CResampler::Create(3, nullptr, 1, 2, &abort);
    EXPECT_FALSE(resampler->IsAborted());
    abort = true;
    EXPECT_TRUE(resampler->IsAborted());
}

} // namespace
