/*
 * Pins down the rectangle arithmetic that depends on one convention: a default rectangle is
 * inverted, so it counts as empty without having all coordinates zero.
 */
#include <gtest/gtest.h>

#include "platform/common/VCRect.h"
#include "platform/kernel/CVariant.h"

TEST(VCRect, TheDefaultIsAnInvertedEmptyBox)
{
    const VCRect r;
    EXPECT_TRUE(r.IsDefault());
    EXPECT_TRUE(r.IsRectEmpty());
    EXPECT_FALSE(r.IsRectNull());
    EXPECT_LT(r.Width(), 0);
    // Negating INT_MIN overflows, so the default coordinates must give a width that is negative
    // but above that limit.
    EXPECT_GT(-r.Width(), 0) << "its size can be negated without overflow";
    EXPECT_FALSE(VCRect(0, 0, 0, 0).IsDefault());
}

TEST(VCRect, UnionIgnoresEmptyRectangles)
{
    struct Case
    {
        VCRect start;
        RECT add;
        VCRect result;
    };
    // In the overlapping row each edge is picked on its own: left min(10, -5) = -5, top min(20,
    // 25) = 20, right max(30, 20) = 30, bottom max(40, 60) = 60.
    const Case cases[] = {
        {VCRect(), RECT{10, 20, 30, 40}, VCRect(10, 20, 30, 40)},           // the default is replaced
        {VCRect(0, 0, 0, 0), RECT{10, 20, 30, 40}, VCRect(10, 20, 30, 40)}, // so is a null rectangle
        {VCRect(10, 20, 30, 40), RECT{0, 0, 0, 0}, VCRect(10, 20, 30, 40)}, // an empty one adds nothing
        {VCRect(10, 20, 30, 40), RECT{100, 100, 50, 50}, VCRect(10, 20, 30, 40)},
        {VCRect(10, 20, 30, 40), RECT{-5, 25, 20, 60}, VCRect(-5, 20, 30, 60)},
        {VCRect(), RECT{5, 5, 5, 9}, VCRect()}, // two empty ones leave the rectangle as it was
    };
    for (const Case& c : cases) {
        VCRect r = c.start;
        r.Union(c.add);
        EXPECT_TRUE(r.EqualRect(c.result)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}

TEST(VCRect, NormalizeAndEqualRect)
{
    EXPECT_TRUE(VCRect(30, 40, 10, 20).Normalized().EqualRect(RECT{10, 20, 30, 40}));
    // Only top and bottom are swapped here, so each axis has to be ordered independently of the
    // other.
    EXPECT_TRUE(VCRect(10, 40, 30, 20).Normalize().EqualRect(RECT{10, 20, 30, 40}));
    EXPECT_FALSE(VCRect(0, 0, 0, 0).EqualRect(RECT{1, 1, 1, 1})) << "empty rectangles compare by coordinates";
}

TEST(VCRect, VariantForm)
{
    const VCRect r(-1, 2, 3, 4);
    const CVariant v = r.ToVariant();
    EXPECT_EQ(v.GetType(), CVariant::Type::Rect);
    VCRect back;
    ASSERT_TRUE(back.FromVariant(v));
    EXPECT_TRUE(back.EqualRect(r));
    // A variant of another type is refused and must leave the target's old coordinates untouched,
    // which the next check relies on.
    EXPECT_FALSE(back.FromVariant(CVariant(SIZE{1, 2})));
    EXPECT_TRUE(back.EqualRect(r));
}
