/*
 * Checks the router that joins two points with horizontal and vertical segments around up to two
 * boxes. RouteBetween drives it in the order it is used in: SetUp with the line and the
 * directions, then the obstacles, then Route. A direction is a unit step pointing away from its
 * end, and (0, 0) asks the router to choose one. One table compares exact routes, a second checks
 * rules that hold for its routes whatever their shape, and the remaining tests cover the fallback,
 * the chosen directions and the box helpers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/connect/OrthogonalRouter.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DDblRect.h"
#include "platform/geom/V2DPolyPolyCurve.h"
#include "platform/geom/V2DStraightLine.h"

namespace {

// The rectangle is wrapped twice because an obstacle is given as a whole outline of curves.
V2DPolyPolyCurve BoxOutline(const CRect& box)
{
    V2DCurve curve;
    curve.AddRect(box);
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    V2DPolyPolyCurve outline;
    outline.AddCurves(curves);
    return outline;
}

struct Route
{
    std::vector<CPoint> points;
    // The directions after defaults.
    CPoint ds, de;
};

// An empty optional leaves that end without an obstacle. The points are copied out because the
// curve is a reference obtained from the local router, which is gone after the return.
Route RouteBetween(const CPoint& s, const CPoint& e, const CPoint& ds, const CPoint& de,
                   std::optional<CRect> startBox, std::optional<CRect> endBox)
{
    V2DCurve line;
    line.StartCurve(s);
    line.AddLine(e);
    OrthogonalRouter router;
    router.SetUp(line, ds, de);
    if (startBox) {
        // A named variable is needed, since the setter takes the curves out of the outline and
        // leaves it empty.
        V2DPolyPolyCurve outline = BoxOutline(*startBox);
        router.SetStartObstacle(outline);
    }
    if (endBox) {
        V2DPolyPolyCurve outline = BoxOutline(*endBox);
        router.SetEndObstacle(outline);
    }
    const V2DCurve& curve = router.Route(false);
    EXPECT_TRUE(router.IsRouted());
    Route route;
    route.ds = router.GetStartDirection();
    route.de = router.GetEndDirection();
    for (int i = 0; i < curve.GetPointCount(); ++i)
        route.points.push_back(curve.GetPoint(i));
    return route;
}

// Reduces the difference along a segment to a unit step: -50000 gives -1, 0 stays 0.
int Sign(int v)
{
    return (v > 0) - (v < 0);
}

// The box is shrunk by one unit on each side, so a segment running along an edge does not count as
// a cut. For a box from 0 to 100000 the tested area is 1 to 99999, and a line at y = 0 stays
// outside it.
bool Cuts(const CPoint& a, const CPoint& b, const CRect& box)
{
    V2DStraightLine line;
    line.SetFinite(V2DDblPoint{double(a.x), double(a.y)}, V2DDblPoint{double(b.x), double(b.y)}, 1e-10);
    return line.Intersect(V2DDblRect{double(box.left + 1), double(box.top + 1), double(box.right - 1),
                                     double(box.bottom - 1)});
}

TEST(OrthogonalRouterTest, RoutesTable)
{
    const CRect left(0, 0, 100000, 100000);
    const CRect farRight(300000, 200000, 400000, 300000);
    const CRect square(0, 0, 100000, 100000);
    struct Row {
        const char* name;
        CPoint s, e, ds, de;
        std::optional<CRect> startBox, endBox;
        std::vector<CPoint> expected;
    };
    // Where a channel is free the bend lies in its middle: x = 50000 between 0 and 100000, x =
    // 200000 between the boxes at 100000 and 300000. In the fourth row the end is entered from the
    // right, so the route passes the box along its top edge and turns at 118000, 18000 beyond its
    // right side.
    const Row rows[] = {
        {"unattached ends on one horizontal line run straight", {0, 0}, {100000, 0}, {0, 0}, {0, 0}, {}, {},
         {{0, 0}, {100000, 0}}},
        {"unattached ends apart take three segments through the vertical channel", {0, 0}, {100000, 40000},
         {0, 0}, {0, 0}, {}, {}, {{0, 0}, {50000, 0}, {50000, 40000}, {100000, 40000}}},
        {"attached ends far apart meet in the channel between the boxes", {100000, 50000}, {300000, 250000},
         {1, 0}, {-1, 0}, left, farRight, {{100000, 50000}, {200000, 50000}, {200000, 250000}, {300000, 250000}}},
        {"a segment along a box edge does not cross the box", {-50000, 0}, {100000, 50000}, {1, 0}, {1, 0}, {},
         square, {{-50000, 0}, {118000, 0}, {118000, 50000}, {100000, 50000}}},
        {"identical unattached ends give a two-point route", {5000, 5000}, {5000, 5000}, {0, 0}, {0, 0}, {}, {},
         {{5000, 5000}, {5000, 5000}}},
    };
    for (const Row& row : rows) {
        const Route route = RouteBetween(row.s, row.e, row.ds, row.de, row.startBox, row.endBox);
        EXPECT_EQ(route.points, row.expected) << row.name;
    }
}

TEST(OrthogonalRouterTest, EveryRouteIsAxisParallelLeavesAndArrivesAlongItsDirectionsAndAvoidsTheBoxes)
{
    struct Row {
        const char* name;
        CPoint s, e, ds, de;
        std::optional<CRect> startBox, endBox;
    };
    const Row rows[] = {
        {"right side to left side", {100000, 50000}, {300000, 250000}, {1, 0}, {-1, 0},
         CRect(0, 0, 100000, 100000), CRect(300000, 200000, 400000, 300000)},
        {"boxes overlapping in both axes", {100000, 50000}, {100000, 150000}, {1, 0}, {0, 1},
         CRect(0, 0, 100000, 100000), CRect(50000, 50000, 150000, 150000)},
        {"leaving backwards from both", {0, 50000}, {400000, 50000}, {-1, 0}, {1, 0},
         CRect(0, 0, 100000, 100000), CRect(300000, 0, 400000, 100000)},
        {"top to top", {50000, 0}, {350000, 200000}, {0, -1}, {0, -1}, CRect(0, 0, 100000, 100000),
         CRect(300000, 200000, 400000, 300000)},
        {"bottom of one into the bottom of the one above it", {50000, 300000}, {50000, 100000}, {0, 1}, {0, 1},
         CRect(0, 200000, 100000, 300000), CRect(0, 0, 100000, 100000)},
        {"free start to an attached end", {-200000, -90000}, {0, 50000}, {0, 0}, {-1, 0}, {},
         CRect(0, 0, 100000, 100000)},
    };
    for (const Row& row : rows) {
        const Route route = RouteBetween(row.s, row.e, row.ds, row.de, row.startBox, row.endBox);
        const auto& p = route.points;
        // The checks below use the second and the second-last point, so a shorter route must stop
        // the test here.
        ASSERT_GE(p.size(), 2u) << row.name;
        EXPECT_EQ(p.front(), row.s) << row.name;
        EXPECT_EQ(p.back(), row.e) << row.name;
        for (std::size_t i = 1; i < p.size(); ++i) {
            EXPECT_TRUE(p[i - 1].x == p[i].x || p[i - 1].y == p[i].y) << row.name << " segment " << i;
            // The segments leaving a port may start on its box's edge.
            if (row.startBox && i != 1) {
                EXPECT_FALSE(Cuts(p[i - 1], p[i], *row.startBox)) << row.name << " segment " << i;
            }
            // Segment i ends at point i, so the last one, which runs into the end port, is excused
            // here. It is still tested against the start box, just as the first one is against the
            // end box.
            if (row.endBox && i != p.size() - 1) {
                EXPECT_FALSE(Cuts(p[i - 1], p[i], *row.endBox)) << row.name << " segment " << i;
            }
        }
        // For (0, 0) the router picks the direction, so there is no input to compare with; the
        // first segment is still checked against its choice.
        if (row.ds != CPoint(0, 0)) {
            EXPECT_EQ(route.ds, row.ds) << row.name;
        }
        EXPECT_EQ(CPoint(Sign(p[1].x - p[0].x), Sign(p[1].y - p[0].y)), route.ds) << row.name;
        const CPoint& last = p[p.size() - 1];
        const CPoint& before = p[p.size() - 2];
        // The end direction points away from the end, so it is measured backwards from the last
        // point. In the first row the route arrives travelling right, and the direction is (-1,
        // 0).
        EXPECT_EQ(CPoint(Sign(before.x - last.x), Sign(before.y - last.y)), route.de) << row.name;
    }
}

TEST(OrthogonalRouterTest, WithNoAdmissibleRouteTheEndsAreJoinedStraight)
{
    // Leaving each end away from the other leaves no candidate between them.
    const Route route = RouteBetween(CPoint(0, 0), CPoint(100000, 0), CPoint(-1, 0), CPoint(1, 0), {}, {});
    // The fallback gives up the requested directions: the line leaves to the right although the
    // start asked for (-1, 0).
    EXPECT_EQ(route.points, (std::vector<CPoint>{{0, 0}, {100000, 0}}));
}

TEST(OrthogonalRouterTest, DefaultDirectionsFollowTheLargerAxisWithTiesHorizontal)
{
    struct Row {
        CPoint s, e, start, end;
    };
    // For (10, 5) x is larger, so the start leaves right and the end faces it from the left. The
    // tie (-7, 7) goes to x. Coinciding points have no side to face, and both ends get (1, 0).
    const Row rows[] = {
        {{0, 0}, {10, 5}, {1, 0}, {-1, 0}},
        {{0, 0}, {5, -10}, {0, -1}, {0, 1}},
        {{0, 0}, {-7, 7}, {-1, 0}, {1, 0}},
        {{3, 3}, {3, 3}, {1, 0}, {1, 0}},
    };
    for (const Row& row : rows) {
        V2DCurve line;
        line.StartCurve(row.s);
        line.AddLine(row.e);
        OrthogonalRouter router;
        router.SetUp(line, CPoint(0, 0), CPoint(0, 0));
        EXPECT_EQ(router.GetStartDirection(), row.start);
        EXPECT_EQ(router.GetEndDirection(), row.end);
        // SetUp alone settles the directions; no route exists until Route is called.
        EXPECT_FALSE(router.IsRouted());
    }
}

TEST(OrthogonalRouterTest, ExitPointsAndObstacleBoxes)
{
    const CRect box(10, 20, 30, 40);
    // The point slides along the direction to the box's edge: going left from (15, 25), x becomes
    // the left side, 10, and y stays. A diagonal such as (1, 1) has no single edge to reach and
    // returns the point unchanged.
    EXPECT_EQ(OrthogonalRouter::GetExitPoint(CPoint(15, 25), CPoint(-1, 0), box), CPoint(10, 25));
    EXPECT_EQ(OrthogonalRouter::GetExitPoint(CPoint(15, 25), CPoint(0, -1), box), CPoint(15, 20));
    EXPECT_EQ(OrthogonalRouter::GetExitPoint(CPoint(15, 25), CPoint(1, 0), box), CPoint(30, 25));
    EXPECT_EQ(OrthogonalRouter::GetExitPoint(CPoint(15, 25), CPoint(0, 1), box), CPoint(15, 40));
    EXPECT_EQ(OrthogonalRouter::GetExitPoint(CPoint(15, 25), CPoint(1, 1), box), CPoint(15, 25));
    OrthogonalRouter router;
    // An obstacle that was not set reads as an all-zero box.
    EXPECT_EQ(router.GetStartObstacleBox(), CRect(0, 0, 0, 0));
    V2DPolyPolyCurve outline = BoxOutline(box);
    router.SetEndObstacle(outline);
    EXPECT_EQ(router.GetEndObstacleBox(), box);
    EXPECT_TRUE(outline.IsEmpty());
}

} // namespace
