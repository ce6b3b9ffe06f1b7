// The point-list and segment operations the connector router builds on.

#include <gtest/gtest.h>

#include <vector>

#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DStraightLine.h"

namespace {

V2DArrayPoint Points(std::initializer_list<CPoint> points)
{
    V2DArrayPoint list;
    for (const CPoint& p : points)
        list.Add(p);
    return list;
}

// Builds the vector from the list's data pointer and size, so an empty list becomes an empty
// vector. The copy keeps the order, which lets the tests compare position by position.
std::vector<CPoint> Contents(const V2DArrayPoint& list)
{
    return std::vector<CPoint>(list.GetData(), list.GetData() + list.GetSize());
}

TEST(PointListSortTest, KindZeroOrdersByXThenYAndOtherKindsKeepTheOrder)
{
    // Both -3 and 5 occur twice as x, so y has to settle those ties: (-3, 2) before (-3, 9) and
    // (5, -2) before (5, 1).
    V2DArrayPoint list = Points({{5, 1}, {-3, 9}, {5, -2}, {0, 0}, {-3, 2}});
    V2DArrayPoint untouched = list;
    untouched.Sort(7);
    EXPECT_EQ(untouched, list);
    list.Sort(0);
    EXPECT_EQ(Contents(list), (std::vector<CPoint>{{-3, 2}, {-3, 9}, {0, 0}, {5, -2}, {5, 1}}));
}

TEST(PointListCleanTest, RemovesRepeatsAndReportsTheirIndices)
{
    struct Row {
        const char* name;
        std::vector<CPoint> in;
        int tolerance;
        int first;
        std::vector<CPoint> out;
        std::vector<int> removed;
    };
    // The removed indices count positions in the input, not in the shrinking list: the first row
    // loses 1, 3 and 4. A tolerance of -1 drops exact repeats, while 1 also drops (1, 1) after (0,
    // 0). With first at 1, the (4, 4) at index 1 stays although it equals index 0, and index 3
    // goes.
    const Row rows[] = {
        {"exact repeats", {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 2}}, -1, 0, {{0, 0}, {1, 0}, {2, 2}}, {1, 3, 4}},
        {"nothing repeated", {{0, 0}, {1, 0}}, -1, 0, {{0, 0}, {1, 0}}, {}},
        {"within tolerance", {{0, 0}, {1, 1}, {3, 0}}, 1, 0, {{0, 0}, {3, 0}}, {1}},
        {"points before first stay", {{4, 4}, {4, 4}, {5, 5}, {5, 5}}, -1, 1, {{4, 4}, {4, 4}, {5, 5}}, {3}},
        {"empty", {}, -1, 0, {}, {}},
    };
    for (const Row& row : rows) {
        V2DArrayPoint list;
        for (const CPoint& p : row.in)
            list.Add(p);
        // Starting with 99 in the vector shows that Clean discards old contents, even when nothing
        // is removed or the list is empty.
        std::vector<int> removed{99};
        list.Clean(row.tolerance, row.first, &removed);
        EXPECT_EQ(Contents(list), row.out) << row.name;
        EXPECT_EQ(removed, row.removed) << row.name;
    }
}

TEST(PointListFindTest, FindsTheFirstEqualPointFromTheStart)
{
    const V2DArrayPoint list = Points({{1, 1}, {2, 2}, {1, 1}});
    EXPECT_EQ(list.Find(CPoint(1, 1), 0), 0);
    // The start index is itself searched, so starting at 1 skips the match at 0 and finds the one
    // at 2. A start beyond the end gives -1.
    EXPECT_EQ(list.Find(CPoint(1, 1), 1), 2);
    EXPECT_EQ(list.Find(CPoint(3, 3), 0), -1);
    EXPECT_EQ(list.Find(CPoint(2, 2), 5), -1);
}

TEST(SegmentRectIntersectTest, Table)
{
    const V2DDblRect box{10, 10, 20, 20};
    struct Row {
        const char* name;
        V2DDblPoint a;
        V2DDblPoint b;
        V2DDblRect rect;
        bool meets;
    };
    // Edges and corners belong to the rectangle, so touching at (10, 10) is a meeting, while
    // ending at x = 9 is not.
    const Row rows[] = {
        {"crosses through", {0, 15}, {30, 15}, box, true},
        {"inside", {12, 12}, {18, 18}, box, true},
        {"runs along the top edge", {0, 10}, {30, 10}, box, true},
        {"touches a corner", {0, 0}, {10, 10}, box, true},
        {"stops short", {0, 15}, {9, 15}, box, false},
        {"passes above", {0, 9}, {30, 9}, box, false},
        {"diagonal misses the corner", {0, 19}, {9, 30}, box, false},
        {"vertical through", {15, 0}, {15, 30}, box, true},
        {"point inside", {15, 15}, {15, 15}, box, true},
        {"point outside", {5, 5}, {5, 5}, box, false},
        {"inverted rectangle holds nothing", {0, 15}, {30, 15}, {21, 11, 19, 9}, false},
    };
    for (const Row& row : rows) {
        V2DStraightLine line;
        line.SetFinite(row.a, row.b, 1e-10);
        // Also holds for the rows where both ends are the same point.
        EXPECT_TRUE(line.IsFinite());
        EXPECT_EQ(line.Intersect(row.rect), row.meets) << row.name;
    }
}

TEST(SegmentRectIntersectTest, AnInfiniteLineMeetsWhatItsSegmentMisses)
{
    // The two-point constructor gives a line without ends, so it reaches the box beyond x = 5; the
    // segment below stops five units short of it.
    const V2DStraightLine line(V2DDblPoint{0, 15}, V2DDblPoint{5, 15});
    EXPECT_TRUE(line.Intersect(V2DDblRect{10, 10, 20, 20}));
    V2DStraightLine segment;
    segment.SetFinite(V2DDblPoint{0, 15}, V2DDblPoint{5, 15}, 1e-10);
    EXPECT_FALSE(segment.Intersect(V2DDblRect{10, 10, 20, 20}));
}

} // namespace
