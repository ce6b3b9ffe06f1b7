/*
 * Checks the in-place mask blur by what its callers rely on: which radii do nothing, how far
 * coverage spreads and how much of it survives. The tests that spread coverage ask Reach first,
 * size a mask with room for that distance, then call Blur and read the same mask back. Tolerances
 * come from rounding to whole levels.
 */
#include <gtest/gtest.h>

#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"

namespace {

CAlphaMask PointMask(int size, int value)
{
    // An odd size puts size / 2 exactly in the middle: 9 lights pixel 4, with four clear pixels on
    // either side.
    CAlphaMask mask(QRect(0, 0, size, size), 0);
    mask.Row(size / 2)[size / 2] = static_cast<uint8_t>(value);
    return mask;
}

} // namespace

TEST(AlphaBlur, RadiusZeroAndTinyRadiiAreIdentity)
{
    for (double radius : {0.0, -3.0, 1.0}) {
        CAlphaMask mask = PointMask(9, 200);
        // This pixel is off centre, so a result that was shifted or mirrored would show.
        mask.Row(1)[7] = 17;
        CAlphaMask before = mask;
        CAlphaBlur::Blur(mask, radius);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                EXPECT_EQ(mask.Row(y)[x], before.Row(y)[x]) << radius;
        EXPECT_EQ(CAlphaBlur::Reach(radius), 0);
    }
}

TEST(AlphaBlur, BrightPixelSpreadsSymmetricallyWithinReach)
{
    for (double radius : {3.0, 6.0, 10.0}) {
        const int reach = CAlphaBlur::Reach(radius);
        ASSERT_GT(reach, 0);
        // The centre is reach + 5. The block takes 2 of that and the blur reach more, which leaves
        // 3 pixels at each side that must stay 0.
        const int size = 2 * reach + 11;
        CAlphaMask mask = PointMask(size, 255);
        mask.Row(size / 2)[size / 2] = 255;
        // A block so that values stay well above rounding.
        for (int y = -2; y <= 2; ++y)
            for (int x = -2; x <= 2; ++x)
                mask.Row(size / 2 + y)[size / 2 + x] = 255;
        CAlphaBlur::Blur(mask, radius);
        const int c = size / 2;
        for (int dy = -c; dy <= c; ++dy)
            for (int dx = -c; dx <= c; ++dx) {
                const int v = mask.Row(c + dy)[c + dx];
                EXPECT_EQ(v, mask.Row(c - dy)[c - dx]) << radius;
                // Rows are rounded before columns, so the transpose may differ by one.
                EXPECT_NEAR(v, mask.Row(c + dx)[c + dy], 1) << radius;
                if (std::abs(dx) > reach + 2 || std::abs(dy) > reach + 2) {
                    EXPECT_EQ(v, 0) << radius << " at " << dx << "," << dy;
                }
            }
        // Peak lowered, neighbours raised, falling off from the centre.
        EXPECT_LT(mask.Row(c)[c], 255);
        EXPECT_GT(mask.Row(c)[c + reach], 0);
        EXPECT_GE(mask.Row(c)[c + 1], mask.Row(c)[c + 3]);
    }
}

TEST(AlphaBlur, TotalCoverageIsKeptWithinRounding)
{
    for (double radius : {2.0, 5.0, 12.5, 40.0}) {
        const int reach = CAlphaBlur::Reach(radius);
        // The pattern starts at reach + 1, so its spread stops one pixel short of the border and
        // no coverage is cut off the total.
        const int size = 20 + 2 * reach + 2;
        CAlphaMask mask(QRect(0, 0, size, size), 0);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                mask.Row(reach + 1 + y)[reach + 1 + x] = static_cast<uint8_t>((x * 13 + y * 7) % 256);
        const double before = double(mask.Total());
        CAlphaBlur::Blur(mask, radius);
        // At most half a level per pixel is lost or gained in rounding.
        EXPECT_NEAR(double(mask.Total()), before, 0.5 * size * size) << radius;
    }
}

TEST(AlphaBlur, BoxesFollowTheGaussianWidth)
{
    const auto small = CAlphaBlur::BoxRadii(4);
    const auto large = CAlphaBlur::BoxRadii(40);
    // The radius grows tenfold, so the bound of 5 leaves ample slack.
    EXPECT_GT(large[0] + large[1] + large[2], 5 * (small[0] + small[1] + small[2]));
    // A Gaussian of sigma r/2 spreads about 1.5 r with three boxes.
    EXPECT_NEAR(CAlphaBlur::Reach(40), 60, 3);
}
