/*
 * Checks the building, flattening, reversing, bounding and transforming of curves, and then the
 * lists, double-precision curves and point arrays around them. Ellipse arcs are compared with a
 * densely sampled true arc, using plain distance helpers that share no code with the curve class.
 * The other tests rely on small shapes whose points, types and boxes can be worked out by hand.
 * Point types matter throughout: a cubic segment is a node, a first control, a second control and
 * the next node, and several tests verify that this order survives an operation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyCurveD.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/VCAngle.h"
#include "platform/mfc/CException.h"

namespace {
constexpr double kPi = std::numbers::pi;

struct Pt
{
    double x;
    double y;
};

// Projects p onto the line through a and b, then clamps the parameter to the segment so that a
// point past an end is measured to that end.
double DistanceToSegment(const Pt& p, const Pt& a, const Pt& b)
{
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double len2 = vx * vx + vy * vy;
    // A segment whose ends coincide would divide by zero; t = 0 measures to a instead.
    double t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * vx, p.y - a.y - t * vy);
}

// Needs at least one point, since line[0] is read at once. Starting from that point also gives a
// one-point line a proper answer.
double DistanceToPolyline(const Pt& p, const std::vector<Pt>& line)
{
    double best = std::hypot(p.x - line[0].x, p.y - line[0].y);
    for (size_t i = 1; i < line.size(); ++i) {
        best = std::min(best, DistanceToSegment(p, line[i - 1], line[i]));
    }
    return best;
}

// Angles are in radians, and a negative length sweeps the other way. With pie set, the outline
// also runs through the centre.
struct Arc
{
    int r1, r2;
    double start, length;
    int cx, cy;
    bool pie;
};

// The true arc, sampled finely enough that its chords are far closer than
// the tolerance under test.
std::vector<Pt> SampleArc(const Arc& a)
{
    std::vector<Pt> points;
    // For the largest radius here, 3000000, one step is about 0.000314 radians, so a chord strays
    // from the arc by only about 0.04 units against a tolerance of 250.
    const int n = 20000;
    for (int i = 0; i <= n; ++i) {
        const double t = a.start + a.length * i / n;
        points.push_back({a.cx + a.r1 * std::cos(t), a.cy + a.r2 * std::sin(t)});
    }
    return points;
}

V2DCurve MakeArc(const Arc& a)
{
    V2DCurve curve;
    curve.AppendEllipse(a.r1, a.r2, VCAngle::FromRadians(a.start), VCAngle::FromRadians(a.length), a.cx, a.cy,
                        a.pie);
    return curve;
}
} // namespace

TEST(V2DCurve, RectangleIsClosedLoopOfCornerNodes)
{
    V2DCurve curve;
    curve.AddRect(CRect(10, 20, 110, 70));
    ASSERT_EQ(curve.GetPointCount(), 5);
    EXPECT_TRUE(curve.IsClosed());
    // The first corner is repeated as the fifth point, so the closing side is a drawn segment.
    const CPoint expected[5] = {{10, 20}, {110, 20}, {110, 70}, {10, 70}, {10, 20}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(curve.GetPoint(i), expected[i]);
        EXPECT_EQ(curve.GetType(i), V2DCurve::Node);
    }
    EXPECT_EQ(curve.GetBBox(), CRect(10, 20, 110, 70));
    // The index equal to the count is the first invalid one and must throw.
    EXPECT_THROW(curve.GetPoint(5), std::out_of_range);
}

// The distance is tested both ways. Flattened points near the arc would not reveal a skipped
// stretch or a chord that cuts too deep, so points of the true arc are also measured against the
// flattened line.
TEST(V2DCurve, EllipseFlattensWithinTolerance)
{
    const Arc arcs[] = {
        {1000, 500, 0, 2 * kPi, 0, 0, false},
        {72000, 36000, 0.3, 2 * kPi, 5000, -7000, false},
        {3000000, 2000000, -1.0, 2 * kPi, 0, 0, false},
        {500000, 500000, kPi / 3, 1.1, 100, 100, false},
        {200000, 90000, 2.0, -4.0, 0, 0, false},
        {300000, 300000, 0.25, 5.5, 1000, 2000, true},
        {100, 100, 0, kPi / 2, 0, 0, false},
    };
    for (const Arc& a : arcs) {
        const V2DCurve curve = MakeArc(a);
        V2DArrayPoint flat;
        curve.ExpandAdaptive(flat, 250);
        const std::vector<Pt> truth = SampleArc(a);

        std::vector<Pt> flatPoints;
        for (int i = 0; i < flat.GetSize(); ++i) {
            flatPoints.push_back({double(flat[i].x), double(flat[i].y)});
        }
        const int skip = a.pie ? 1 : 0; // the pie's centre is not on the rim
        for (int i = skip; i < flat.GetSize() - skip; ++i) {
            ASSERT_LE(DistanceToPolyline(flatPoints[i], truth), 250.0) << "r1 " << a.r1 << " point " << i;
        }
        // Taking every 97th sample still spreads about 207 checks over the arc, while keeping the
        // nested distance search affordable.
        for (size_t i = 0; i < truth.size(); i += 97) {
            ASSERT_LE(DistanceToPolyline(truth[i], flatPoints), 250.0) << "r1 " << a.r1 << " sample " << i;
        }
    }
}

TEST(V2DCurve, EllipseShapeAndTypes)
{
    // Small enough for quarter segments, whose nodes are the extremes.
    const V2DCurve full = MakeArc({400, 300, 0, 2 * kPi, 50, 60, false});
    EXPECT_TRUE(full.IsClosed());
    // Four quarter segments add three points each to the starting node: 1 + 4 * 3 = 13.
    EXPECT_EQ(full.GetPointCount(), 13);
    EXPECT_EQ(full.GetPoint(0), full.GetPoint(full.GetPointCount() - 1));
    EXPECT_EQ(full.GetPoint(0), CPoint(450, 60));
    // The centre (50, 60) plus and minus the radii 400 and 300.
    EXPECT_EQ(full.GetBBox(), CRect(-350, -240, 450, 360));
    for (int i = 1; i < full.GetPointCount(); i += 3) {
        EXPECT_EQ(V2DCurve::GetKind(full.GetType(i)), V2DCurve::FirstControl);
        EXPECT_EQ(V2DCurve::GetKind(full.GetType(i + 1)), V2DCurve::SecondControl);
        EXPECT_EQ(V2DCurve::GetKind(full.GetType(i + 2)), V2DCurve::Node);
    }

    // A quarter from angle 0 with a positive length runs from +x to +y.
    const V2DCurve quarter = MakeArc({1000, 1000, 0, kPi / 2, 0, 0, false});
    EXPECT_FALSE(quarter.IsClosed());
    EXPECT_EQ(quarter.GetPoint(0), CPoint(1000, 0));
    EXPECT_EQ(quarter.GetPoint(quarter.GetPointCount() - 1), CPoint(0, 1000));

    // The pie starts at its centre, runs straight to the arc's start, follows the arc and returns
    // to the centre, which is why the arc's ends are the second and the second last points.
    const V2DCurve pie = MakeArc({1000, 1000, 0, kPi / 2, 7, 8, true});
    EXPECT_TRUE(pie.IsClosed());
    EXPECT_EQ(pie.GetPoint(0), CPoint(7, 8));
    EXPECT_EQ(pie.GetPoint(1), CPoint(1007, 8));
    EXPECT_EQ(pie.GetPoint(pie.GetPointCount() - 2), CPoint(7, 1008));
    EXPECT_EQ(pie.GetPoint(pie.GetPointCount() - 1), CPoint(7, 8));

    V2DCurve bad;
    // A NaN angle has to end in an exception, and the curve must not be left with some of the
    // points added.
    EXPECT_THROW(bad.AppendEllipse(1, 1, VCAngle::FromRadians(NAN), VCAngle(100), 0, 0, false),
                 CInvalidArgException);
    EXPECT_TRUE(bad.IsEmpty());
}

TEST(V2DCurve, ReverseRunsBackwardsWithControlsSwapped)
{
    V2DCurve curve = MakeArc({1000, 400, 0.2, 2.5, 0, 0, true});
    // Reverse works in place, so the comparison needs a copy taken beforehand.
    const V2DCurve original = curve;
    curve.Reverse();
    const int n = curve.GetPointCount();
    ASSERT_EQ(n, original.GetPointCount());
    EXPECT_EQ(curve.IsClosed(), original.IsClosed());
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(curve.GetPoint(i), original.GetPoint(n - 1 - i));
        const WORD before = original.GetType(n - 1 - i);
        const WORD after = curve.GetType(i);
        // The smooth flags share a word with the kind, so they are masked out and compared
        // separately; they stay with their point, while the kind may change.
        EXPECT_EQ(after & V2DCurve::SmoothMask, before & V2DCurve::SmoothMask);
        WORD expectedKind = V2DCurve::GetKind(before);
        // Read backwards, a segment meets its second control first. The two kinds must therefore
        // swap, or the reversed curve would no longer have a first control after each starting
        // node.
        if (expectedKind == V2DCurve::FirstControl) {
            expectedKind = V2DCurve::SecondControl;
        } else if (expectedKind == V2DCurve::SecondControl) {
            expectedKind = V2DCurve::FirstControl;
        }
        EXPECT_EQ(V2DCurve::GetKind(after), expectedKind);
    }
    EXPECT_TRUE(V2DCurve::IsWellFormed(
        std::vector<WORD>{V2DCurve::Node, V2DCurve::FirstControl, V2DCurve::SecondControl, V2DCurve::Node}));
    EXPECT_EQ(curve.GetBBox(), original.GetBBox());
    // Reversing twice has to restore points, types and flags exactly.
    curve.Reverse();
    EXPECT_EQ(curve, original);
}

TEST(V2DCurve, BoundingBoxFollowsBezierBulgesNotControls)
{
    V2DCurve curve;
    curve.AddPoint(CPoint(0, 0), V2DCurve::Node);
    curve.AddPoint(CPoint(0, 100), V2DCurve::FirstControl);
    curve.AddPoint(CPoint(100, 100), V2DCurve::SecondControl);
    curve.AddPoint(CPoint(100, 0), V2DCurve::Node);
    // At t = 0.5 the height is 3/8 * 100 + 3/8 * 100 = 75, so the box stops there although both
    // controls lie at 100.
    EXPECT_EQ(curve.GetBBox(), CRect(0, 0, 100, 75));

    // A quadratic reaches half way to its control.
    V2DCurve quad;
    quad.AddPoint(CPoint(0, 0), V2DCurve::Node);
    quad.AddPoint(CPoint(50, -100), V2DCurve::SingleControl);
    quad.AddPoint(CPoint(100, 0), V2DCurve::Node);
    EXPECT_EQ(quad.GetBBox(), CRect(0, -50, 100, 0));

    // Through a transform the box is that of the mapped curve.
    const V2DLtGeneral t = V2DLtRotate(9000) + V2DLtScale(2);
    // The transform takes (x, y) to (-2y, 2x): heights 0 to 75 become x from -150 to 0, and widths
    // 0 to 100 become y from 0 to 200.
    EXPECT_EQ(curve.GetBBox(&t), CRect(-150, 0, 0, 200));

    EXPECT_EQ(V2DCurve().GetBBox(), CRect());
}

TEST(V2DCurve, FlatteningKeepsNodesAndTreatsIncompleteBeziersAsLines)
{
    V2DCurve polyline;
    const CPoint points[] = {{0, 0}, {100, 0}, {100, 100}};
    polyline.AddPolyline(points, 3);
    polyline.SetIsClosed(true);
    V2DArrayPoint flat;
    polyline.ExpandAdaptive(flat, 250);
    EXPECT_EQ(flat.GetSize(), 3); // the closing segment adds no point
    EXPECT_EQ(flat[2], CPoint(100, 100));

    V2DCurve partial;
    partial.AddPoint(CPoint(0, 0), V2DCurve::Node);
    partial.AddPoint(CPoint(50, 50), V2DCurve::FirstControl);
    partial.AddPoint(CPoint(100, 0), V2DCurve::Node);
    // One control between two nodes marked as the first of a pair lacks its partner, so the
    // sequence is not a valid cubic.
    EXPECT_FALSE(V2DCurve::IsWellFormed({V2DCurve::Node, V2DCurve::FirstControl, V2DCurve::Node}));
    V2DArrayPoint lines;
    partial.ExpandAdaptive(lines, 1);
    // Flattening does not reject such a curve; the lone control is kept as an ordinary corner of
    // the polyline.
    ASSERT_EQ(lines.GetSize(), 3);
    EXPECT_EQ(lines[1], CPoint(50, 50));

    // A small tolerance gives more points, all on the curve.
    const V2DCurve arc = MakeArc({72000, 72000, 0, kPi / 2, 0, 0, false});
    V2DArrayPoint coarse;
    V2DArrayPoint fine;
    arc.ExpandAdaptive(coarse, 250);
    arc.ExpandAdaptive(fine, 1);
    EXPECT_GT(fine.GetSize(), coarse.GetSize());
    for (int i = 0; i < fine.GetSize(); ++i) {
        EXPECT_NEAR(std::hypot(double(fine[i].x), double(fine[i].y)), 72000, 3) << i;
    }
}

TEST(V2DPolyCurve, ListOperations)
{
    V2DCurve rect;
    rect.AddRect(CRect(0, 0, 10, 10));
    V2DCurve line;
    const CPoint points[] = {{-5, 20}, {30, 20}};
    line.AddPolyline(points, 2);

    V2DPolyCurve curves;
    EXPECT_FALSE(curves.HasPoints());
    EXPECT_FALSE(curves.IsClosed());
    // An empty curve takes up a place in the list but adds no points, so the rectangle added next
    // has index 1.
    curves.AddCurve(V2DCurve());
    EXPECT_FALSE(curves.HasPoints());
    curves.AddCurve(rect);
    EXPECT_TRUE(curves.HasPoints());
    // A horizontal line has no height; the union must still reach it.
    curves.AddCurve(line);
    // An index of -1 asks for the union of all curves, while 1 picks the rectangle alone.
    EXPECT_EQ(curves.GetBBox(nullptr, -1), CRect(-5, 0, 30, 20));
    EXPECT_EQ(curves.GetBBox(nullptr, 1), CRect(0, 0, 10, 10));
    EXPECT_THROW(curves.GetBBox(nullptr, 3), std::out_of_range);
    const V2DLtScale twice(2);
    EXPECT_EQ(curves.GetBBox(&twice), CRect(-10, 0, 60, 40));
    EXPECT_FALSE(curves.IsClosed());

    V2DPolyPolygon flat;
    // Gives one polygon per curve, keeping an empty one for the empty curve so that the indices
    // still match.
    curves.ExpandAdaptive(flat, 250);
    ASSERT_EQ(flat.GetCount(), 3);
    EXPECT_EQ(flat.GetPolygonSize(0), 0);
    EXPECT_EQ(flat.GetPolygonSize(1), 5);
    EXPECT_EQ(flat.GetPolygon(2)[1], CPoint(30, 20));
    EXPECT_EQ(flat.GetBBox(), CRect(-5, 0, 30, 20));

    V2DPolyCurve copy;
    copy.AddCurves(curves);
    // The list is read while it grows, so adding it to itself must stop after the three original
    // entries and give six, not run on through the new ones.
    copy.AddCurves(copy);
    EXPECT_EQ(copy.GetCount(), 6);
    copy.Transform(V2DLtScale(2));
    // Entry 4 is the rectangle's second copy, after empty, rectangle, line and empty. Its corner
    // (10, 10) doubles to (20, 20), which shows that the transform reaches the appended entries
    // too.
    EXPECT_EQ(copy.GetCurve(4).GetPoint(2), CPoint(20, 20));
    EXPECT_NE(copy, curves);
    copy.DeleteAll();
    EXPECT_EQ(copy.GetCount(), 0);

    V2DPolyCurve fromPolygons;
    fromPolygons.AddCurves(flat);
    EXPECT_EQ(fromPolygons.GetCount(), 3);
    // Polygons come in as closed curves, even the line that was open before it was flattened.
    EXPECT_TRUE(fromPolygons.IsClosed());
    EXPECT_EQ(fromPolygons.GetCurve(1).GetPoint(3), CPoint(0, 10));
}

TEST(V2DPolyCurveD, ConvertsThroughScaleRoundingHalvesUp)
{
    V2DDblCurve curve;
    curve.AddPoint({0.25, -0.25}, V2DCurve::Node);
    curve.AddPoint({1.0, 1.0}, V2DCurve::FirstControl);
    curve.AddPoint({2.0, 1.0}, V2DCurve::SecondControl);
    curve.AddPoint({-1.25, 2.5}, V2DCurve::Node);
    curve.SetIsClosed(true);
    V2DPolyCurveD doubles;
    doubles.AddCurve(curve);

    const V2DLtScale scale(2, 1);
    const V2DPolyCurve result = doubles.ToPolyCurve(&scale);
    ASSERT_EQ(result.GetCount(), 1);
    const V2DCurve& c = result.GetCurve(0);
    ASSERT_EQ(c.GetPointCount(), 4);
    // Scaling has to come before rounding: 0.25 * 2 = 0.5 rounds up to 1, whereas rounding first
    // would give 0. Halves go up for negative values too, so -2.5 becomes -2.
    EXPECT_EQ(c.GetPoint(0), CPoint(1, 0));  // (0.5, -0.25)
    EXPECT_EQ(c.GetPoint(3), CPoint(-2, 3)); // (-2.5, 2.5)
    EXPECT_EQ(c.GetType(1), V2DCurve::FirstControl);
    EXPECT_TRUE(c.IsClosed());
}

TEST(V2DArrayPoint, RectangleAndClosing)
{
    // Without closing, the array holds just the four corners. IsClosed depends on the last point
    // repeating the first, which Close adds as a fifth.
    const V2DArrayPoint open(CRect(0, 0, 4, 3), false);
    EXPECT_EQ(open.GetSize(), 4);
    EXPECT_FALSE(open.IsClosed());
    V2DArrayPoint closed(open);
    closed.Close();
    EXPECT_TRUE(closed.IsClosed());
    EXPECT_EQ(closed, V2DArrayPoint(CRect(0, 0, 4, 3), true));
    // Closing an already closed array must add nothing, so the size stays at 5.
    closed.Close();
    EXPECT_EQ(closed.GetSize(), 5);
    EXPECT_EQ(closed.GetBBox(), CRect(0, 0, 4, 3));
}
