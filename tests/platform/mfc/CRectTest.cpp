/*
 * Pins down rectangle arithmetic in which the left and top edges belong to the rectangle and the
 * right and bottom edges do not. That rule decides the rest: a rectangle whose right is not beyond
 * its left, or whose bottom is not beyond its top, is empty, holds no point, and counts for
 * nothing in intersections and unions. The tests run tables through free functions, members and
 * operators, and end with sizes too large for a LONG.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/mfc/CRect.h"

namespace {

TEST(CRectTest, EmptinessAndPointsFollowExclusiveEdges)
{
    struct Case
    {
        CRect rect;
        bool empty;
    };
    // One collapsed or inverted axis is enough for emptiness, whatever the other spans. Negative
    // coordinates are ordinary: -5 to -4 is one unit wide.
    const std::vector<Case> cases = {
        {CRect(0, 0, 10, 10), false},
        {CRect(0, 0, 0, 10), true},
        {CRect(0, 0, 10, 0), true},
        {CRect(10, 0, 0, 10), true},
        {CRect(0, 10, 10, 0), true},
        {CRect(-5, -5, -4, -4), false},
        {CRect(), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsRectEmpty(c.rect), c.empty)
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;

    const CRect r(0, 0, 10, 20);
    EXPECT_TRUE(PtInRect(r, CPoint(0, 0)));
    // (9, 19) is the last point inside a 10 by 20 rectangle at the origin; x = 10 or y = 20 is
    // already outside.
    EXPECT_TRUE(PtInRect(r, CPoint(9, 19)));
    EXPECT_FALSE(PtInRect(r, CPoint(10, 5)));
    EXPECT_FALSE(PtInRect(r, CPoint(5, 20)));
    EXPECT_FALSE(PtInRect(r, CPoint(-1, 5)));
    EXPECT_FALSE(CRect(10, 0, 0, 10).PtInRect(CPoint(5, 5))) << "an inverted rectangle holds no point";
}

TEST(CRectTest, EqualRectComparesCoordinates)
{
    EXPECT_TRUE(EqualRect(CRect(1, 2, 3, 4), CRect(1, 2, 3, 4)));
    EXPECT_FALSE(EqualRect(CRect(1, 2, 3, 4), CRect(1, 2, 3, 5)));
    EXPECT_FALSE(EqualRect(CRect(0, 0, 0, 0), CRect(5, 5, 5, 5))) << "two different empty rectangles";
    EXPECT_TRUE(CRect(0, 0, 0, 0) == CRect());
    EXPECT_TRUE(CRect(1, 1, 2, 2) != CRect(1, 1, 2, 3));
}

TEST(CRectTest, IntersectAndUnionRules)
{
    struct Case
    {
        CRect a;
        CRect b;
        CRect intersection;
        bool intersects;
        CRect unionRect;
        // False only in the row where both operands are empty.
        bool unionNonEmpty;
        const char* what;
    };
    const std::vector<Case> cases = {
        {CRect(0, 0, 10, 10), CRect(5, 5, 15, 15), CRect(5, 5, 10, 10), true, CRect(0, 0, 15, 15), true,
         "overlap"},
        {CRect(0, 0, 10, 10), CRect(20, 20, 30, 30), CRect(), false, CRect(0, 0, 30, 30), true, "disjoint"},
        {CRect(0, 0, 10, 10), CRect(10, 0, 20, 10), CRect(), false, CRect(0, 0, 20, 10), true,
         "touching edges do not overlap"},
        {CRect(0, 0, 10, 10), CRect(50, 50, 50, 80), CRect(), false, CRect(0, 0, 10, 10), true,
         "an empty rectangle adds nothing to a union"},
        {CRect(40, 40, 30, 30), CRect(0, 0, 10, 10), CRect(), false, CRect(0, 0, 10, 10), true,
         "an inverted rectangle is empty"},
        {CRect(5, 5, 5, 5), CRect(7, 7, 6, 9), CRect(), false, CRect(), false, "two empty rectangles"},
        {CRect(0, 0, 10, 10), CRect(2, 2, 4, 4), CRect(2, 2, 4, 4), true, CRect(0, 0, 10, 10), true,
         "inside"},
    };
    for (const Case& c : cases) {
        // The 99s make an untouched result show up: without an overlap the output must become all
        // zeros.
        CRect out(99, 99, 99, 99);
        EXPECT_EQ(IntersectRect(out, c.a, c.b), c.intersects) << c.what;
        EXPECT_TRUE(EqualRect(out, c.intersection)) << c.what;
        CRect u(99, 99, 99, 99);
        EXPECT_EQ(UnionRect(u, c.a, c.b), c.unionNonEmpty) << c.what;
        EXPECT_TRUE(EqualRect(u, c.unionRect)) << c.what;
        EXPECT_TRUE(EqualRect(c.a & c.b, c.intersection)) << c.what;
        EXPECT_TRUE(EqualRect(c.a | c.b, c.unionRect)) << c.what;
    }
    // The result may be one of the operands.
    CRect a(0, 0, 10, 10);
    // The edges are max(0, 5), max(0, 0), min(10, 20) and min(10, 5), which is (5, 0, 10, 5). The
    // left operand is also the target, so its edges must be read before they are overwritten.
    a &= CRect(5, 0, 20, 5);
    EXPECT_TRUE(EqualRect(a, CRect(5, 0, 10, 5)));
    a |= CRect(0, 0, 1, 1);
    EXPECT_TRUE(EqualRect(a, CRect(0, 0, 10, 5)));
}

TEST(CRectTest, NormalizeRectSwapsInvertedEdges)
{
    struct Case
    {
        CRect in;
        CRect out;
    };
    // Each axis is swapped on its own, hence rows inverted in both, in one or in neither.
    const std::vector<Case> cases = {
        {CRect(10, 20, 0, 5), CRect(0, 5, 10, 20)},
        {CRect(0, 20, 10, 5), CRect(0, 5, 10, 20)},
        {CRect(10, 5, 0, 20), CRect(0, 5, 10, 20)},
        {CRect(0, 5, 10, 20), CRect(0, 5, 10, 20)},
    };
    for (const Case& c : cases) {
        CRect r = c.in;
        r.NormalizeRect();
        EXPECT_TRUE(EqualRect(r, c.out));
        EXPECT_FALSE(r.IsRectEmpty());
    }
}

} // namespace

// A rectangle read from a file may span more than a LONG holds: its width
// and height stop at the LONG range instead of wrapping round.
TEST(CRectTest, WidthAndHeightStopAtTheLongRange)
{
    constexpr LONG kMax = std::numeric_limits<LONG>::max();
    constexpr LONG kMin = std::numeric_limits<LONG>::min();
    struct Case
    {
        CRect rect;
        LONG width;
        LONG height;
    };
    // From -1 to kMax is one more than kMax, so the width stays at kMax. Inverted extremes stop at
    // kMin, while 0 to kMin + 1 just fits and comes back unchanged.
    const Case cases[] = {
        {CRect(-1, -2, kMax, kMax), kMax, kMax},
        {CRect(kMin, kMin, kMax, kMax), kMax, kMax},
        {CRect(kMax, kMax, kMin, kMin), kMin, kMin},
        {CRect(kMin, 0, 0, kMin + 1), kMax, kMin + 1},
        {CRect(10, 20, 40, 70), 30, 50},
        {CRect(40, 70, 10, 20), -30, -50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rect.Width(), c.width) << c.rect.left << ".." << c.rect.right;
        EXPECT_EQ(c.rect.Height(), c.height) << c.rect.top << ".." << c.rect.bottom;
        EXPECT_EQ(c.rect.Size(), CSize(c.width, c.height));
    }
}
