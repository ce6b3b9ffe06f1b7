/*
 * Tests the geometric calculations: angles, distances, direction, region tests, point cleaning,
 * curve fitting, and the clipping of polygons and curves. Expected results come mostly from plain
 * geometry, such as sector areas, distances to a circle and the sums of rectangle areas, and not
 * from stored output. The helpers supply these measures independently: Area sums signed rings, and
 * DistanceToCurve flattens a curve and searches its segments. Extreme, empty and repeated points
 * run through the tests, since coordinates are whole numbers that reach the limits of int.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/V2DShapeMan.h"
#include "platform/geom/VCAngle.h"

namespace {
constexpr double kPi = std::numbers::pi;

// Projects the point onto the line through a and b and clamps the position t to 0..1, so a point
// past an end is measured to that end. When a and b coincide, t stays 0 and the result is the
// distance to a.
double SegmentDistance(double px, double py, const CPoint& a, const CPoint& b)
{
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double len2 = vx * vx + vy * vy;
    const double t = len2 > 0 ? std::clamp(((px - a.x) * vx + (py - a.y) * vy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(px - a.x - t * vx, py - a.y - t * vy);
}

// The distance from a point to the curve, flattened finely.
double DistanceToCurve(double px, double py, const V2DCurve& curve)
{
    V2DArrayPoint line;
    curve.ExpandAdaptive(line, 0.5);
    // Starting from the first point gives a curve of one point a distance too. The curve must have
    // at least one point, since line[0] is read here.
    double best = std::hypot(px - line[0].x, py - line[0].y);
    for (int i = 1; i < line.GetSize(); ++i) {
        best = std::min(best, SegmentDistance(px, py, line[i - 1], line[i]));
    }
    return best;
}

// A set of one closed ring. Area and AllClosed rely on the ring being closed.
V2DPolyPolygon Rect(int l, int t, int r, int b)
{
    V2DPolyPolygon set;
    set += V2DArrayPoint(CRect(l, t, r, b), true);
    return set;
}

// Uses the shoelace sum over neighbouring points and adds no closing edge, so each ring has to
// repeat its first point at the end. For a square from 0,0 to 100,100 the two sides away from the
// origin give 10000 each, so a is 20000 and the area 10000. The cast to double comes before the
// multiplication, which keeps large coordinates from overflowing.
double Area(const V2DPolyPolygon& set)
{
    // Signed ring areas add up to the area by the even-odd rule when holes
    // run against their outer rings.
    double sum = 0;
    for (int i = 0; i < set.GetCount(); ++i) {
        const V2DArrayPoint ring = set.GetPolygon(i);
        double a = 0;
        for (int k = 0; k + 1 < ring.GetSize(); ++k) {
            a += double(ring[k].x) * ring[k + 1].y - double(ring[k + 1].x) * ring[k].y;
        }
        sum += a / 2;
    }
    return std::fabs(sum);
}

// True for a set without rings, which is what the clip tests need when an intersection is empty.
bool AllClosed(const V2DPolyPolygon& set)
{
    for (int i = 0; i < set.GetCount(); ++i) {
        if (!set.GetPolygon(i).IsClosed()) {
            return false;
        }
    }
    return true;
}
} // namespace

TEST(V2DGeometry, CalcAngleAgreesWithEllipseStartInEveryQuadrant)
{
    const CPoint centre(1000, -2000);
    // Angles in every quadrant and on every axis, radii unequal, so that a
    // sign slip in either coordinate shows.
    for (const double a : {0.0, 0.3, kPi / 2, 2.0, kPi, 3.7, 3 * kPi / 2, 5.9}) {
        SCOPED_TRACE(a);
        V2DCurve curve;
        curve.AppendEllipse(50000, 30000, VCAngle::FromRadians(a), VCAngle::FromRadians(0.5), centre.x, centre.y,
                            false);
        // The start point of an ellipse sits at the angle of its parameter only
        // on a circle; compare through the circle of the same centre.
        V2DCurve circle;
        // With a radius of 40000, rounding a point to whole coordinates turns its angle by about
        // 0.00002, well inside the 0.0001 allowed below. The last argument is false, so point 0
        // lies on the arc and not at the centre.
        circle.AppendEllipse(40000, 40000, VCAngle::FromRadians(a), VCAngle::FromRadians(0.5), centre.x,
                             centre.y, false);
        const double got = V2DGeometry::CalcAngle(circle.GetPoint(0), centre);
        EXPECT_NEAR(got, a, 1e-4);
        EXPECT_GE(got, 0.0);
        EXPECT_LT(got, 2 * kPi);
        // The end point of the arc lies at start + length.
        const CPoint end = circle.GetPoint(circle.GetPointCount() - 1);
        // The remainder folds away full turns. For the start 5.9 the end is at 6.4, past a full
        // turn of about 6.283, so CalcAngle gives about 0.117 and the plain difference would be a
        // whole turn off.
        EXPECT_NEAR(std::remainder(V2DGeometry::CalcAngle(end, centre) - (a + 0.5), 2 * kPi), 0.0, 1e-4);
        // The ellipse's start point has the same quadrant as the angle.
        const CPoint s = curve.GetPoint(0);
        // The small negative limit covers the axes, where the cosine or sine should be zero but
        // may come out as a tiny negative number.
        EXPECT_EQ(s.x >= centre.x, std::cos(a) >= -1e-9);
        EXPECT_EQ(s.y >= centre.y, std::sin(a) >= -1e-9);
    }
    // A point at the centre has no direction; the result is defined as 0.
    EXPECT_EQ(V2DGeometry::CalcAngle(centre, centre), 0.0);
}

TEST(V2DGeometry, PieRunsFromCentreAlongTheArcAndBackWithAreaOfItsSector)
{
    // Each quarter of a circle as a pie: closed, starting and ending at the
    // centre, its arc inside the quadrant CalcAngle names.
    const CPoint c(0, 0);
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        V2DCurve pie;
        // Each pie starts 10 degrees into its quadrant and sweeps 70, so for q = 1 it runs from
        // 100 to 170 degrees. The margins of 10 degrees on both sides keep rounding from pushing a
        // point into the next quadrant.
        pie.AppendEllipse(10000, 10000, VCAngle(q * 9000 + 1000), VCAngle(7000), c.x, c.y, true);
        EXPECT_TRUE(pie.IsClosed());
        EXPECT_EQ(pie.GetPoint(0), c);
        EXPECT_EQ(pie.GetPoint(pie.GetPointCount() - 1), c);
        V2DArrayPoint flat;
        pie.ExpandAdaptive(flat, 1);
        // The first and last points are the centre itself, which has no meaningful angle, so the
        // loop skips them. The limits 0.17 and 1.4 are 10 and 80 degrees in radians, rounded
        // outwards.
        for (int i = 1; i + 1 < flat.GetSize(); ++i) {
            const double angle = V2DGeometry::CalcAngle(flat[i], c);
            EXPECT_GE(angle, q * kPi / 2 + 0.17 - 1e-3);
            EXPECT_LE(angle, q * kPi / 2 + 1.4 + 1e-3);
        }
        // A positive sweep runs from +x towards +y: Direction 1.
        EXPECT_EQ(V2DGeometry::Direction(flat), 1);
        V2DPolyPolygon set;
        set += flat;
        // The area of a sector is half the squared radius times the angle: 1e8 times 1.2217,
        // halved, is about 6.109e7. The allowance of 1e5 covers flattening and rounding.
        EXPECT_NEAR(Area(set), 1e8 * (70 * kPi / 180) / 2, 1e5);
    }
}

TEST(V2DGeometry, DistanceDirectionAndRegionTests)
{
    EXPECT_EQ(V2DGeometry::CalcDist(CPoint(0, 0), CPoint(3, 4)), 5);
    // The true diagonal is longer than an int can hold, so the result stops at INT_MAX.
    EXPECT_EQ(V2DGeometry::CalcDist(CPoint(INT_MIN, INT_MIN), CPoint(INT_MAX, INT_MAX)), INT_MAX);

    V2DArrayPoint square(CRect(0, 0, 100, 100), true);
    EXPECT_EQ(V2DGeometry::Direction(square), 1);
    V2DArrayPoint reversed;
    for (int i = square.GetSize() - 1; i >= 0; --i) {
        reversed.Add(square[i]);
    }
    EXPECT_EQ(V2DGeometry::Direction(reversed), -1);
    // Three points on one line enclose no area and so have no direction.
    V2DArrayPoint line;
    line.Add(CPoint(0, 0));
    line.Add(CPoint(5, 5));
    line.Add(CPoint(10, 10));
    EXPECT_EQ(V2DGeometry::Direction(line), 0);
    EXPECT_EQ(V2DGeometry::Direction(V2DArrayPoint()), 0);
    // Extreme coordinates do not overflow the area.
    V2DArrayPoint huge(CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), true);
    EXPECT_EQ(V2DGeometry::Direction(huge), 1);

    // A square with a square hole (even-odd).
    V2DPolyPolygon region = Rect(0, 0, 100, 100);
    region += V2DArrayPoint(CRect(40, 40, 60, 60), true);
    // Nearness is measured to the edges and not to the area: 10,10 is inside but not near, while
    // 57,50 is in the hole, 3 from its edge, and so near but not inside. Points on an edge or
    // corner count as inside. With a reach of 5, x = 104 is near the right side and x = 106 is
    // not.
    struct Case
    {
        CPoint p;
        bool in;
        bool nearBy5;
    } cases[] = {
        {{10, 10}, true, false}, {{50, 50}, false, false}, {{0, 50}, true, true},   {{100, 100}, true, true},
        {{104, 50}, false, true}, {{106, 50}, false, false}, {{57, 50}, false, true}, {{-1, -1}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(V2DGeometry::IsPointInRegion(c.p, region), c.in);
        EXPECT_EQ(V2DGeometry::IsPointNearRegion(c.p, region, 5), c.nearBy5);
    }
    EXPECT_FALSE(V2DGeometry::IsPointInRegion(CPoint(0, 0), V2DPolyPolygon()));
    EXPECT_FALSE(V2DGeometry::IsPointNearRegion(CPoint(0, 0), V2DPolyPolygon(), 100));
    // An open polyline counts for nearness without its closing edge.
    V2DPolyPolygon open;
    open += line;
    // The point is exactly 2 from the end at 10,10, so the reach includes its limit.
    EXPECT_TRUE(V2DGeometry::IsPointNearRegion(CPoint(10, 12), open, 2));
    EXPECT_FALSE(V2DGeometry::IsPointNearRegion(CPoint(20, 0), open, 2));
}

TEST(V2DGeometry, CleanKeepsAnInOrderSubsetWithBothEnds)
{
    std::vector<POINT> pts{{0, 0}, {0, 0}, {10, 0}, {20, 0}, {20, 0}, {20, 10}, {20, 10}};
    std::vector<WORD> types{1, 2, 3, 4, 5, 6, 7};
    // Works in place and moves the types along with the points. The repeats go, and so does 10,0,
    // which lies on the straight run from 0,0 to 20,0; three of seven points remain. The last type
    // must be 7, not 6, so of the two equal end points the final one is kept. The middle type is
    // left open, as either copy of 20,0 would do.
    const int n = V2DGeometry::Clean(pts.data(), int(pts.size()), 1, 1000, types.data());
    ASSERT_EQ(n, 3);
    EXPECT_EQ(CPoint(pts[0]), CPoint(0, 0));
    EXPECT_EQ(CPoint(pts[1]), CPoint(20, 0));
    EXPECT_EQ(CPoint(pts[2]), CPoint(20, 10));
    EXPECT_EQ(types[0], 1);
    EXPECT_EQ(types[2], 7);
    // A null array gives 0 even though the count says 5.
    EXPECT_EQ(V2DGeometry::Clean(nullptr, 5, 1, 1000), 0);
    // Without a straightness limit the collinear point stays.
    std::vector<POINT> line{{0, 0}, {10, 0}, {20, 0}};
    EXPECT_EQ(V2DGeometry::Clean(line.data(), 3, 1, 0), 3);
}

TEST(V2DGeometry, FitCurveStaysWithinItsBoundOnCirclesAndLines)
{
    struct Case
    {
        const char* name;
        std::vector<CPoint> points;
        bool closed;
        int tolerance;
        int corner;
        double radius; // 0 for a straight run
        int maxSegments;
    };
    // Makes n evenly spaced samples without repeating the first at the end. The noise is a fixed
    // pattern, not random, so runs are repeatable: the remainder minus 6 lies between -6 and 6,
    // which scales the noise by -1 to 1. For i = 1 and a noise of 300, 7919 % 13 is 2, and the
    // sample sits 200 inside the circle.
    auto circle = [](double r, int n, double noise) {
        std::vector<CPoint> pts;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * i / n;
            const double wobble = noise * ((i * 7919) % 13 - 6) / 6.0;
            pts.emplace_back(std::lround(50000 + (r + wobble) * std::cos(a)),
                             std::lround(-20000 + (r + wobble) * std::sin(a)));
        }
        return pts;
    };
    std::vector<CPoint> arc = circle(20000, 100, 0);
    // Keeps 40 of 100 samples, that is 39 steps of 3.6 degrees, an arc of about 140 degrees.
    arc.resize(40);
    std::vector<CPoint> line;
    for (int i = 0; i <= 40; ++i) {
        line.emplace_back(1000 + 500 * i, 2000 - 250 * i);
    }
    // Nine points alternating between y = 0 and y = 20000, so each inner one is a sharp turn.
    std::vector<CPoint> zigzag;
    for (int i = 0; i <= 8; ++i) {
        zigzag.emplace_back(10000 * i, (i % 2) * 20000);
    }
    const Case cases[] = {
        {"circle", circle(36000, 120, 0), true, 800, 0, 36000, 8},
        {"noisy circle", circle(36000, 200, 300), true, 500, 80, 36000, 40},
        {"small circle", circle(2000, 60, 0), true, 90, 90, 2000, 8},
        {"open arc", arc, false, 250, 90, 20000, 4},
        {"line", line, false, 500, 0, 0, 1},
        {"zigzag", zigzag, false, 100, 90, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        V2DCurve curve;
        V2DArrayPoint input;
        for (const CPoint& p : c.points) {
            input.Add(p);
        }
        V2DGeometry::FitCurve(curve, input, c.closed, c.tolerance, 0, c.corner, -1, 1, 1000);
        // The lambda gathers the point types first, because IsWellFormed judges the sequence of
        // types and not the curve object.
        ASSERT_TRUE(V2DCurve::IsWellFormed([&] {
            std::vector<WORD> t;
            for (int i = 0; i < curve.GetPointCount(); ++i) {
                t.push_back(curve.GetType(i));
            }
            return t;
        }()));
        EXPECT_EQ(curve.IsClosed(), c.closed);
        EXPECT_EQ(curve.GetPoint(0), c.points.front());
        // A closed fit returns to the first sample, although the samples themselves do not repeat
        // it.
        EXPECT_EQ(curve.GetPoint(curve.GetPointCount() - 1), c.closed ? c.points.front() : c.points.back());
        // Every sample within the documented bound (plus the flattening).
        for (const CPoint& p : c.points) {
            EXPECT_LE(DistanceToCurve(p.x, p.y, curve), c.tolerance + 1.5) << p.x << "," << p.y;
        }
        int segments = 0;
        // A curved segment has exactly one FirstControl, so counting those counts the segments.
        // Straight pieces between nodes are not counted.
        for (int i = 0; i < curve.GetPointCount(); ++i) {
            segments += V2DCurve::GetKind(curve.GetType(i)) == V2DCurve::FirstControl;
        }
        // A fit, not a copy of the samples.
        EXPECT_LE(segments, c.maxSegments);
        if (c.radius > 0 && c.closed) {
            // Between the samples too the curve hugs the circle.
            V2DArrayPoint flat;
            curve.ExpandAdaptive(flat, 1);
            const CPoint centre(50000, -20000);
            for (int i = 0; i < flat.GetSize(); ++i) {
                // The added 300 is the largest wobble of the noisy circle, whose samples may lie
                // that far from the true radius before the fit adds its own tolerance.
                EXPECT_NEAR(std::hypot(flat[i].x - centre.x, flat[i].y - centre.y), c.radius, c.tolerance + 300.0);
            }
        }
        if (std::string(c.name) == "zigzag") {
            // Every tip is a sharp corner node.
            int sharpNodes = 0;
            for (int i = 0; i < curve.GetPointCount(); ++i) {
                sharpNodes += curve.GetType(i) == (V2DCurve::Node | V2DCurve::Sharp);
            }
            // Both ends count as corners as well as the seven inner tips.
            EXPECT_EQ(sharpNodes, 9);
        }
    }
}

TEST(V2DGeometry, FitCurveOnBadInputGivesADefinedCurve)
{
    V2DCurve curve;
    // The rectangle shows that the output is cleared even when there is nothing to fit. The closed
    // flag passed in must not stick to the empty result either.
    curve.AddRect(CRect(0, 0, 5, 5));
    V2DGeometry::FitCurve(curve, V2DArrayPoint(), true, 100, 0, 90, -1, 1, 1000);
    EXPECT_TRUE(curve.IsEmpty());
    EXPECT_FALSE(curve.IsClosed());
    V2DGeometry::FitCurve(curve, nullptr, 10, false, 100, 0, 90, -1, 1, 1000);
    EXPECT_TRUE(curve.IsEmpty());

    const POINT same[] = {{7, 8}, {7, 8}, {7, 8}};
    // Equal points collapse into one node, and no curve is built from segments of zero length.
    V2DGeometry::FitCurve(curve, same, 3, true, 100, 0, 90, -1, 1, 1000);
    ASSERT_EQ(curve.GetPointCount(), 1);
    EXPECT_EQ(curve.GetPoint(0), CPoint(7, 8));

    // Non-finite or zero tangents are ignored; extreme coordinates and a
    // zero tolerance give whole, in-range points.
    const V2DDblPoint bad{NAN, INFINITY};
    const V2DDblPoint zero{0, 0};
    const POINT wide[] = {{INT_MIN, INT_MIN}, {0, INT_MAX}, {INT_MAX, 0}, {INT_MAX, INT_MIN}};
    // A negative tolerance is held to the same bound as zero, which is why the check below takes
    // the larger of the tolerance and 0.
    for (const int tolerance : {0, -5, 1000}) {
        V2DGeometry::FitCurve(curve, wide, 4, false, tolerance, 0, 0, -1, 1, 1000, &bad, &zero);
        ASSERT_GE(curve.GetPointCount(), 4);
        EXPECT_EQ(curve.GetPoint(0), CPoint(INT_MIN, INT_MIN));
        EXPECT_EQ(curve.GetPoint(curve.GetPointCount() - 1), CPoint(INT_MAX, INT_MIN));
        for (const POINT& p : wide) {
            EXPECT_LE(DistanceToCurve(p.x, p.y, curve), std::max(tolerance, 0) + 1.5);
        }
    }
    // A zero iteration budget still passes through every point.
    const POINT arc[] = {{0, 0}, {100, 40}, {200, 50}, {300, 40}, {400, 0}};
    // The final 0 is the iteration budget. With no iterations to improve a fit, the curve has to
    // be divided until the bound of 1 still holds.
    V2DGeometry::FitCurve(curve, arc, 5, false, 1, 0, 0, -1, 1, 0);
    for (const POINT& p : arc) {
        EXPECT_LE(DistanceToCurve(p.x, p.y, curve), 1.5);
    }
}

TEST(V2DShapeMan, UnionAndIntersectionOfTouchingNestedAndDisjointPolygons)
{
    // An area or ring count of -1 means that the value is not checked. Two squares that touch at a
    // corner may come back as one ring or two, and both are right. Overlapping squares unite to
    // 10000 + 10000 - 2500 = 17500. The extreme pair shares just the square from -100 to 0, an
    // area of 10000.
    struct Case
    {
        const char* name;
        V2DPolyPolygon a;
        V2DPolyPolygon b;
        double unionArea;
        int unionRings;
        double intersectionArea;
        int intersectionRings;
    };
    const Case cases[] = {
        {"overlapping", Rect(0, 0, 100, 100), Rect(50, 50, 150, 150), 17500, 1, 2500, 1},
        {"touching edge", Rect(0, 0, 100, 100), Rect(100, 0, 200, 100), 20000, 1, 0, 0},
        {"touching corner", Rect(0, 0, 100, 100), Rect(100, 100, 200, 200), 20000, -1, 0, 0},
        {"nested", Rect(0, 0, 100, 100), Rect(20, 20, 40, 40), 10000, 1, 400, 1},
        {"disjoint", Rect(0, 0, 100, 100), Rect(300, 300, 400, 400), 20000, 2, 0, 0},
        {"empty", Rect(0, 0, 100, 100), V2DPolyPolygon(), 10000, 1, 0, 0},
        {"extreme", Rect(INT_MIN, INT_MIN, 0, 0), Rect(-100, -100, INT_MAX, INT_MAX), -1, 1, 10000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        V2DPolyPolygon u;
        ASSERT_EQ(V2DShapeMan::GpcPolygonClip(c.a, c.b, u, V2DShapeMan::Union), 1);
        if (c.unionArea >= 0) {
            EXPECT_DOUBLE_EQ(Area(u), c.unionArea);
        }
        if (c.unionRings >= 0) {
            EXPECT_EQ(u.GetCount(), c.unionRings);
        }
        EXPECT_TRUE(AllClosed(u));
        V2DPolyPolygon x;
        ASSERT_EQ(V2DShapeMan::GpcPolygonClip(c.a, c.b, x, V2DShapeMan::Intersection), 1);
        EXPECT_DOUBLE_EQ(Area(x), c.intersectionArea);
        EXPECT_EQ(x.GetCount(), c.intersectionRings);
        EXPECT_TRUE(AllClosed(x));
    }

    // A hole stays a hole: the ring with a hole united with a far square.
    V2DPolyPolygon ring = Rect(0, 0, 100, 100);
    // The inner ring becomes a hole by the even-odd rule.
    ring += V2DArrayPoint(CRect(40, 40, 60, 60), true);
    V2DPolyPolygon result;
    ASSERT_EQ(V2DShapeMan::GpcPolygonClip(ring, Rect(500, 0, 600, 100), result, V2DShapeMan::Union), 1);
    EXPECT_DOUBLE_EQ(Area(result), 10000 - 400 + 10000);
    EXPECT_FALSE(V2DGeometry::IsPointInRegion(CPoint(50, 50), result));
    EXPECT_TRUE(V2DGeometry::IsPointInRegion(CPoint(10, 50), result));

    // Output may alias an input; unknown codes fail and leave the result.
    V2DPolyPolygon p = Rect(0, 0, 100, 100);
    // The same object is input and output, so the result must not be written before both inputs
    // have been read. Two squares overlapping by half unite to 150 by 100.
    ASSERT_EQ(V2DShapeMan::GpcPolygonClip(p, Rect(50, 0, 150, 100), p, V2DShapeMan::Union), 1);
    EXPECT_DOUBLE_EQ(Area(p), 15000);
    const V2DPolyPolygon before = p;
    // These codes lie just outside the four named operations. The return value 0 and the unchanged
    // p go together: a failed clip must not clear its output.
    for (const int op : {4, -1}) {
        EXPECT_EQ(V2DShapeMan::GpcPolygonClip(p, Rect(0, 0, 1, 1), p, op), 0);
        EXPECT_EQ(p, before);
    }
    // Difference and exclusive or of two squares overlapping by a quarter.
    V2DPolyPolygon difference;
    ASSERT_EQ(V2DShapeMan::GpcPolygonClip(Rect(0, 0, 100, 100), Rect(50, 50, 150, 150), difference,
                                          V2DShapeMan::Difference),
              1);
    // The first square loses the shared quarter: 10000 - 2500.
    EXPECT_DOUBLE_EQ(Area(difference), 7500);
    EXPECT_FALSE(V2DGeometry::IsPointInRegion(CPoint(75, 75), difference));
    V2DPolyPolygon exclusive;
    ASSERT_EQ(V2DShapeMan::GpcPolygonClip(Rect(0, 0, 100, 100), Rect(50, 50, 150, 150), exclusive,
                                          V2DShapeMan::ExclusiveOr),
              1);
    // The union without the shared part: 17500 - 2500.
    EXPECT_DOUBLE_EQ(Area(exclusive), 15000);
}

TEST(V2DShapeMan, CurveClipFlattensAndGivesClosedNodeCurves)
{
    V2DPolyCurve circle;
    V2DCurve c;
    // A sweep of 36000 hundredths of a degree is a full circle. The box below covers everything
    // right of x = 0 and reaches well past the circle, so the intersection is its right half.
    c.AppendEllipse(10000, 10000, VCAngle(0), VCAngle(36000), 0, 0, false);
    circle.AddCurve(c);
    V2DPolyCurve box;
    V2DCurve r;
    r.AddRect(CRect(0, -20000, 20000, 20000));
    box.AddCurve(r);

    V2DPolyCurve half;
    ASSERT_EQ(V2DShapeMan::GpcPolycurveClip(circle, box, half, V2DShapeMan::Intersection), 1);
    ASSERT_EQ(half.GetCount(), 1);
    EXPECT_TRUE(half.IsClosed());
    const CRect bb = half.GetBBox();
    // The clip works on flattened curves, so the edges may fall a unit or two short of the true
    // circle.
    EXPECT_NEAR(bb.left, 0, 1);
    EXPECT_NEAR(bb.right, 10000, 2);
    EXPECT_NEAR(bb.top, -10000, 2);
    EXPECT_NEAR(bb.bottom, 10000, 2);
    V2DPolyPolygon flat;
    half.ExpandAdaptive(flat, 1);
    EXPECT_NEAR(Area(flat), kPi * 1e8 / 2, kPi * 1e8 * 0.001);

    V2DPolyCurve both;
    ASSERT_EQ(V2DShapeMan::GpcPolycurveClip(circle, box, both, V2DShapeMan::Union), 1);
    ASSERT_EQ(both.GetCount(), 1);
    // The left side comes from the circle and the other three from the box. The match is exact,
    // because the circle's leftmost point is a node that flattening keeps.
    EXPECT_EQ(both.GetBBox(), CRect(-10000, -20000, 20000, 20000));
    EXPECT_EQ(V2DShapeMan::GpcPolycurveClip(circle, box, both, 7), 0);
}

TEST(V2DPolyPolyCurve, CollectsOutlinesAndBoundsThem)
{
    V2DPolyPolyCurve set;
    EXPECT_EQ(set.GetBBox(), CRect());
    V2DPolyCurve a;
    V2DCurve rect;
    rect.AddRect(CRect(10, 20, 30, 40));
    a.AddCurve(rect);
    set.AddCurves(a);
    V2DPolyPolygon polygons = Rect(-5, 0, 0, 5);
    // The rings of the polygon set are closed, but the false passed here decides, and the
    // resulting curves are open.
    set.AddCurves(polygons, false);
    set.AddCurves(V2DPolyCurve());
    ASSERT_EQ(set.GetCount(), 3);
    EXPECT_FALSE(set.GetPolyCurve(1).IsClosed());
    // The empty third entry adds nothing to the bounds; counting it as a point at 0,0 could not be
    // told apart here, as the box already contains that point.
    EXPECT_EQ(set.GetBBox(), CRect(-5, 0, 30, 40));
    const V2DLtScale twice(2.0);
    // Measures the set as if it were transformed and leaves it unchanged. The Transform call at
    // the end must arrive at the same box.
    EXPECT_EQ(set.GetBBox(&twice), CRect(-10, 0, 60, 80));

    V2DPolyPolyCurve other;
    // Moves the entries over and leaves the source empty.
    other.AppendPilfer(set);
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(other.GetCount(), 3);
    // Appending a set to itself must neither double nor empty it.
    other.AppendPilfer(other);
    EXPECT_EQ(other.GetCount(), 3);
    other.Transform(twice);
    EXPECT_EQ(other.GetBBox(), CRect(-10, 0, 60, 80));
}
