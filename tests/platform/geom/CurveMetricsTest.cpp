/*
 * Checks how curves are measured: length, position and tangent at a distance along the curve, and
 * the reverse search from a point to a distance. Small builders make lines, arcs, rectangles and
 * one cubic, which are then wrapped in metrics objects and compared with lengths and positions
 * worked out by hand or by brute force. The later tests cover lists of curves, where the nearest
 * sub-curve answers, and the vector and straight-line arithmetic. Most tests walk a table of
 * cases, with a trace naming the failing row. The tests share no state beyond these builders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DCurveMetrics.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyCurveMetrics.h"
#include "platform/geom/V2DStraightLine.h"
#include "platform/geom/V2DVector.h"
#include "platform/geom/VCAngle.h"

namespace {
constexpr double kPi = std::numbers::pi;

// Gives two nodes and leaves the curve open, even when both points coincide, so a zero-length
// segment can be measured too.
V2DCurve Line(CPoint a, CPoint b)
{
    V2DCurve curve;
    curve.StartCurve(a);
    curve.AddLine(b);
    return curve;
}

// Sweeps a whole turn from angle 0, so travel starts and ends at (cx + radius, cy) and heads
// towards +y first.
V2DCurve Circle(int radius, int cx, int cy)
{
    V2DCurve curve;
    curve.AppendEllipse(radius, radius, VCAngle(0), VCAngle::FromRadians(2 * kPi), cx, cy, false);
    return curve;
}

V2DCurve Arc(int radius, double start, double length)
{
    V2DCurve curve;
    curve.AppendEllipse(radius, radius, VCAngle::FromRadians(start), VCAngle::FromRadians(length), 0, 0, false);
    return curve;
}

// Both forms must measure the same. AddRect draws all four sides and returns to the first corner,
// while the flag form holds four points and three drawn sides, leaving the metrics to add the last
// side because of the closed flag.
V2DCurve Rectangle(const CRect& rect, bool closedFlagOnly)
{
    V2DCurve curve;
    if (closedFlagOnly) {
        // The closing side is implicit: the curve does not come back.
        const CPoint corners[] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom},
                                  {rect.left, rect.bottom}};
        curve.AddPolyline(corners, 4);
        curve.SetIsClosed(true);
    } else {
        curve.AddRect(rect);
    }
    return curve;
}

V2DCurve Cubic()
{
    // A symmetric S whose length the flattening must follow: measured
    // independently by fine subdivision below.
    V2DCurve curve;
    curve.StartCurve(CPoint(0, 0));
    curve.AddCubic(CPoint(30000, 0), CPoint(0, 40000), CPoint(30000, 40000), V2DCurve::Smooth, V2DCurve::Smooth);
    return curve;
}

// Gives a reference length that does not depend on the flattening under test, by adding the chords
// between 200000 evenly spaced parameter values. The control coordinates are repeated from
// Cubic(), so the two must be changed together.
double CubicLengthByBruteForce()
{
    // Evaluates one coordinate of a cubic Bezier in Bernstein form; x and y are computed
    // separately with the same t.
    auto at = [](double t, double p0, double p1, double p2, double p3) {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
    // Starting px and py at zero is right only because the cubic starts at (0, 0); another start
    // point would add a false first chord.
    double length = 0, px = 0, py = 0;
    const int steps = 200000;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double x = at(t, 0, 30000, 0, 30000), y = at(t, 0, 0, 40000, 40000);
        length += std::hypot(x - px, y - py);
        px = x;
        py = y;
    }
    return length;
}

} // namespace

TEST(V2DCurveMetrics, LengthsOfKnownCurves)
{
    struct Case
    {
        const char* name;
        std::function<V2DCurve()> make;
        double length;
        double tolerance;
        bool closed;
    };
    // Straight shapes get an almost exact tolerance, while curved ones get a relative one. For the
    // circle that is 628318 * 2e-5, about 12.6 units, and for the quarter arc about 1.3 units.
    const Case cases[] = {
        {"line", [] { return Line({0, 0}, {30000, 40000}); }, 50000, 1e-9, false},
        {"rectangle with its closing side drawn", [] { return Rectangle(CRect(0, 0, 1000, 2000), false); }, 6000,
         1e-9, true},
        {"rectangle closed by its flag only", [] { return Rectangle(CRect(0, 0, 1000, 2000), true); }, 6000, 1e-9,
         true},
        // The Beziers of an ellipse stay within half a unit of it.
        {"circle", [] { return Circle(100000, 5000, -3000); }, 2 * kPi * 100000, 2 * kPi * 100000 * 2e-5, true},
        {"quarter arc", [] { return Arc(40000, 0, kPi / 2); }, kPi / 2 * 40000, kPi / 2 * 40000 * 2e-5, false},
        {"cubic", [] { return Cubic(); }, CubicLengthByBruteForce(), CubicLengthByBruteForce() * 1e-4, false},
        {"single point", [] {
             V2DCurve c;
             c.StartCurve(CPoint(7, 9));
             return c;
         }, 0, 0, false},
        {"two points at one place", [] { return Line({7, 9}, {7, 9}); }, 0, 0, false},
        {"empty", [] { return V2DCurve(); }, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const V2DCurveMetrics metrics(c.make(), false);
        EXPECT_NEAR(metrics.GetLength(), c.length, c.tolerance);
        EXPECT_EQ(metrics.IsClosed(), c.closed);
        // The unique_ptr owns the clone and frees it at the end of each pass. Length and sample
        // count are compared exactly, since a copy has no reason to differ even by a rounding
        // error.
        std::unique_ptr<V2DCurveMetrics> copy(metrics.Clone());
        EXPECT_EQ(copy->GetLength(), metrics.GetLength());
        EXPECT_EQ(copy->GetSampleCount(), metrics.GetSampleCount());
    }
}

TEST(V2DCurveMetrics, MeasuredAsClosedOnRequest)
{
    const V2DCurveMetrics open(Line({0, 0}, {3000, 4000}), false);
    const V2DCurveMetrics closed(Line({0, 0}, {3000, 4000}), true);
    EXPECT_FALSE(open.IsClosed());
    EXPECT_TRUE(closed.IsClosed());
    // The line is 5000 long (a 3-4-5 triangle), and closing it adds the way back, another 5000.
    EXPECT_DOUBLE_EQ(closed.GetLength(), 10000);
}

TEST(V2DCurveMetrics, PointAndTangentAtDistances)
{
    const V2DCurveMetrics square(Rectangle(CRect(0, 0, 1000, 1000), false), false);
    const V2DCurveMetrics line(Line({0, 0}, {0, 10000}), false);
    struct Case
    {
        const char* name;
        // Held by reference, so square and line must be declared before the table and outlive it.
        const V2DCurveMetrics& metrics;
        double distance;
        bool extend;
        bool ok;
        CPoint point;
        double angle;
    };
    // The square's sides start at distances 0, 1000, 2000 and 3000. With extend, 4500 wraps to
    // 4500 - 4000 = 500 on the first side, and -500 wraps to 3500, half way up the last side at
    // (0, 500). The open line has nothing to wrap to, so its ends hold instead.
    const Case cases[] = {
        {"start of the first side", square, 0, false, true, {0, 0}, 0},
        {"middle of the first side", square, 500, false, true, {500, 0}, 0},
        {"a corner belongs to the side after it", square, 1000, false, true, {1000, 0}, kPi / 2},
        {"third side runs back", square, 2500, false, true, {500, 1000}, kPi},
        {"end belongs to the last side", square, 4000, false, true, {0, 0}, -kPi / 2},
        {"beyond a closed curve wraps", square, 4500, true, true, {500, 0}, 0},
        {"before a closed curve wraps", square, -500, true, true, {0, 500}, -kPi / 2},
        {"beyond without extend fails", square, 4500, false, false, {}, 0},
        {"open curve held at its end", line, 12000, true, true, {0, 10000}, kPi / 2},
        {"open curve held at its start", line, -5, true, true, {0, 0}, kPi / 2},
        {"negative without extend fails", line, -5, false, false, {}, 0},
        {"not a number fails", line, NAN, true, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These start values match no expected result, so an output left unwritten by a successful
        // call shows up as a failure.
        CPoint point(-1, -1);
        double angle = 99;
        ASSERT_EQ(c.metrics.GetDataAtDistance(&point, &angle, c.distance, c.extend), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(point, c.point);
        // The angles are compared without folding by whole turns, so the third side has to report
        // +pi; the equivalent -pi would fail here.
        EXPECT_NEAR(angle, c.angle, 1e-12);
    }
}

TEST(V2DCurveMetrics, DegenerateCurvesGiveDefinedAnswers)
{
    V2DCurve single;
    single.StartCurve(CPoint(7, 9));
    const V2DCurveMetrics point(single, false);
    CPoint at;
    double angle = 5;
    // A single point has length 0, yet with extend even distance 300 is answered by that point.
    // The angle has no direction to follow and must be set to 0, replacing the 5 put there
    // beforehand.
    ASSERT_TRUE(point.GetDataAtDistance(&at, &angle, 300, true));
    EXPECT_EQ(at, CPoint(7, 9));
    EXPECT_EQ(angle, 0);
    double distance = -1;
    ASSERT_TRUE(point.GetDistanceAtPoint(&distance, CPoint(100, 100)));
    EXPECT_EQ(distance, 0);

    // With no points there is no position to hold on to, so even extend cannot make the call
    // succeed. The sample search still returns 0, which equals the sample count and so means that
    // nothing was found.
    const V2DCurveMetrics empty(V2DCurve(), false);
    EXPECT_FALSE(empty.GetDataAtDistance(&at, &angle, 0, true));
    EXPECT_FALSE(empty.GetDistanceAtPoint(&distance, CPoint(0, 0)));
    EXPECT_EQ(empty.FindSampleAtOrAfter(0), 0);
    // Without an output there is nothing to answer.
    EXPECT_FALSE(point.GetDistanceAtPoint(nullptr, CPoint(0, 0)));
}

TEST(V2DCurveMetrics, DistanceAndPointRoundTrip)
{
    const std::pair<const char*, V2DCurve> curves[] = {
        {"circle", Circle(100000, 0, 0)},
        {"cubic", Cubic()},
        {"half arc", Arc(50000, kPi / 4, kPi)},
    };
    for (const auto& [name, curve] : curves) {
        SCOPED_TRACE(name);
        const V2DCurveMetrics metrics(curve, false);
        const double length = metrics.GetLength();
        // The full length is left out because the circle ends where it starts, and that point
        // could equally be answered with distance 0. Fraction 0.0 has the same tie and expects the
        // start to win.
        for (double fraction : {0.0, 0.1, 0.33, 0.5, 0.77, 0.999}) {
            SCOPED_TRACE(fraction);
            CPoint point;
            // The angle output is optional; passing null asks for the position alone.
            ASSERT_TRUE(metrics.GetDataAtDistance(&point, nullptr, fraction * length, false));
            double distance = -1;
            double away = -1;
            ASSERT_TRUE(metrics.GetDistanceAtPoint(&distance, point, &away));
            // The point was rounded to whole units.
            EXPECT_NEAR(distance, fraction * length, 1.0);
            EXPECT_LT(away, 1.0);
        }
    }
}

TEST(V2DCurveMetrics, CircleTangentsFollowTheDirectionOfTravel)
{
    // The ellipse runs from +x towards +y: at angle a the travel is a + pi/2.
    const V2DCurveMetrics circle(Circle(100000, 0, 0), false);
    for (double a : {0.3, 1.0, 2.5, 4.0}) {
        SCOPED_TRACE(a);
        V2DDblPoint point;
        double angle = 0;
        // On a circle the distance travelled is angle times radius, so a * 100000 lands at angle
        // a. All the angles stay below one full turn.
        ASSERT_TRUE(circle.GetDataAtDistance(&point, &angle, a * 100000, false));
        EXPECT_NEAR(point.x, 100000 * std::cos(a), 10);
        EXPECT_NEAR(point.y, 100000 * std::sin(a), 10);
        // The remainder folds the difference into -pi to pi, so a tangent given as a negative
        // angle still matches. For a = 4.0 the expected value is about 5.57, the same direction as
        // about -0.71.
        EXPECT_NEAR(std::remainder(angle - (a + kPi / 2), 2 * kPi), 0, 0.01);
    }
}

TEST(V2DCurveMetrics, SamplesAreFoundByDistance)
{
    const V2DCurveMetrics square(Rectangle(CRect(0, 0, 1000, 2000), false), false);
    ASSERT_EQ(square.GetSampleCount(), 5); // 0, 1000, 3000, 4000, 6000
    struct Case
    {
        double distance;
        int atOrAfter;
        int after;
    };
    // The first search finds the first sample whose distance is not less than the one asked for,
    // the second the first that is strictly greater. They differ only on an exact hit: 1000 gives
    // 1 and 2. A result of 5, the sample count, means there is no such sample, as for 6001.
    const Case cases[] = {{-1, 0, 0}, {0, 0, 1}, {500, 1, 1}, {1000, 1, 2}, {3999, 3, 3}, {6000, 4, 5}, {6001, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(square.FindSampleAtOrAfter(c.distance), c.atOrAfter);
        EXPECT_EQ(square.FindSampleAfter(c.distance), c.after);
    }
    // Strictly rising distances mean that no two samples share one, so a step between neighbours
    // never has zero length.
    for (int i = 1; i < square.GetSampleCount(); ++i)
        EXPECT_LT(square.GetSample(i - 1).distance, square.GetSample(i).distance);
}

TEST(V2DCurveMetrics, DistanceSearchKeepsToTheSampleRange)
{
    // A U: the point lies near the first side but the search covers only
    // the last one.
    V2DCurve u;
    // Each side is 1000 long, which puts the samples at 0, 1000, 2000 and 3000, with sample 2 at
    // the corner (1000, 1000).
    const CPoint points[] = {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};
    u.AddPolyline(points, 4);
    const V2DCurveMetrics metrics(u, false);
    double distance = 0;
    double away = 0;
    ASSERT_TRUE(metrics.GetDistanceAtPoint(&distance, CPoint(100, 500), &away));
    EXPECT_DOUBLE_EQ(distance, 500);
    EXPECT_DOUBLE_EQ(away, 100);
    // Starting at sample 2 leaves only the side from (1000, 1000) to (1000, 0), with -1 standing
    // for the last sample. The nearest place there is (1000, 500), so the distance is 2000 + 500
    // and the gap 1000 - 100 = 900.
    ASSERT_TRUE(metrics.GetDistanceAtPoint(&distance, CPoint(100, 500), &away, 2, -1));
    EXPECT_DOUBLE_EQ(distance, 2500);
    EXPECT_DOUBLE_EQ(away, 900);
}

TEST(V2DPolyCurveMetrics, NearestSubCurveAnswers)
{
    V2DPolyCurve curves;
    curves.AddCurve(Line({0, 0}, {10000, 0}));
    // The empty curve can never be nearest but keeps its place in the list, so the second line
    // answers with index 2, not 1.
    curves.AddCurve(V2DCurve());
    curves.AddCurve(Line({0, 5000}, {10000, 5000}));
    const V2DPolyCurveMetrics metrics(curves);
    ASSERT_EQ(metrics.GetCount(), 3);
    struct Case
    {
        CPoint point;
        int index;
        double distance;
    };
    // The point (-500, 2500) is equally far from both lines, and the earlier index wins. It also
    // lies before their starts, so the distance is held at 0, just as (20000, 6000) is held at the
    // end, 10000.
    const Case cases[] = {{{2000, 100}, 0, 2000}, {{7000, 4000}, 2, 7000}, {{-500, 2500}, 0, 0}, {{20000, 6000}, 2, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        double distance = -1;
        int index = -1;
        ASSERT_TRUE(metrics.GetDistanceAtPoint(&distance, &index, c.point));
        EXPECT_EQ(index, c.index);
        EXPECT_DOUBLE_EQ(distance, c.distance);
    }
    int index = -1;
    // The distance output is required even when the caller only wants the index.
    EXPECT_FALSE(metrics.GetDistanceAtPoint(nullptr, &index, CPoint(0, 0)));
    double distance = 0;
    EXPECT_FALSE(V2DPolyCurveMetrics(V2DPolyCurve()).GetDistanceAtPoint(&distance, &index, CPoint(0, 0)));
}

TEST(V2DVector, FromAngleAndLength)
{
    struct Case
    {
        double angle;
        double length;
        V2DVector::AngleKind kind;
        double x, y;
    };
    // With y growing downwards, a clockwise angle of pi/2 points to +y, and the anticlockwise kind
    // flips the sign of y. A negative length turns the vector round: pi/4 with -sqrt(2) gives (-1,
    // -1).
    const Case cases[] = {
        {0, 10, V2DVector::Clockwise, 10, 0},
        {kPi / 2, 10, V2DVector::Clockwise, 0, 10},
        {kPi / 2, 10, V2DVector::Anticlockwise, 0, -10},
        {-kPi / 2, 4, V2DVector::Clockwise, 0, -4},
        {kPi, 3, V2DVector::Clockwise, -3, 0},
        {kPi / 4, -std::sqrt(2.0), V2DVector::Clockwise, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const V2DVector v = V2DVector::FromAngleAndLength(c.angle, c.length, c.kind);
        EXPECT_NEAR(v.GetX(), c.x, 1e-12);
        EXPECT_NEAR(v.GetY(), c.y, 1e-12);
    }
}

TEST(V2DVector, RoundingPerpendicularAndProjection)
{
    struct Round
    {
        double x, y;
        CPoint expected;
    };
    // Halves round towards positive infinity, so 2.5 gives 3 but -2.5 gives -2. Values outside the
    // int range are held at its limits, and a NaN coordinate becomes 0 without affecting the other
    // one.
    const Round rounds[] = {{2.5, -2.5, {3, -2}}, {2.49, -0.51, {2, -1}}, {1e12, -1e12, {INT_MAX, INT_MIN}},
                            {NAN, 4.4, {0, 4}}};
    for (const Round& r : rounds)
        EXPECT_EQ(V2DVector(r.x, r.y).AsCPoint(), r.expected);

    // Anticlockwise on the page: right turns to up (towards -y), up to left.
    EXPECT_EQ(V2DVector(1, 0).ACPerpendicular(), V2DVector(0, -1));
    EXPECT_EQ(V2DVector(0, -1).ACPerpendicular(), V2DVector(-1, 0));

    V2DVector v(3, 4);
    ASSERT_TRUE(v.Normalise());
    EXPECT_DOUBLE_EQ(v.GetLength(), 1);
    V2DVector zero;
    // A zero vector has no direction to scale, so the call reports failure and leaves it zero
    // instead of dividing by its length.
    EXPECT_FALSE(zero.Normalise());
    EXPECT_TRUE(zero.IsZero());

    // Moves the point along the unit direction, so the vector's own length does not matter: (3, 4)
    // / 5 * 10 = (6, 8) is added to (10, 10). A negative distance goes backwards, and a zero
    // vector leaves the point where it is.
    EXPECT_EQ(V2DVector(3, 4).Project(CPoint(10, 10), 10), CPoint(16, 18));
    EXPECT_EQ(V2DVector(0, 2).Project(CPoint(10, 10), -5), CPoint(10, 5));
    EXPECT_EQ(V2DVector().Project(CPoint(10, 10), 5), CPoint(10, 10));
}

TEST(V2DStraightLine, ClosestPointAndParameter)
{
    struct Case
    {
        const char* name;
        V2DStraightLine line;
        V2DDblPoint point;
        double t;
        V2DDblPoint closest;
    };
    // The third brace value makes the line finite. That limits only the closest point: the
    // parameter stays unclamped, so -0.5 is still reported while the closest point is held at the
    // start. For the slanted line t is (10 * 10 + 0 * 10) / 200 = 0.5. A degenerate line gives 0
    // and its own point, avoiding a division by zero.
    const Case cases[] = {
        {"on the line", {{0, 0}, {10, 0}}, {4, 0}, 0.4, {4, 0}},
        {"beside the line", {{0, 0}, {10, 0}}, {4, 7}, 0.4, {4, 0}},
        {"beyond the end of an infinite line", {{0, 0}, {10, 0}}, {25, -3}, 2.5, {25, 0}},
        {"behind the start of a finite line", {{0, 0}, {10, 0}, true}, {-5, 3}, -0.5, {0, 0}},
        {"beyond the end of a finite line", {{0, 0}, {10, 0}, true}, {25, 3}, 2.5, {10, 0}},
        {"slanted", {{0, 0}, {10, 10}}, {10, 0}, 0.5, {5, 5}},
        {"degenerate", {{3, 3}, {3, 3}}, {10, 0}, 0, {3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.line.GetParametricValue(c.point), c.t);
        const V2DDblPoint closest = c.line.ClosestPointOnLine(c.point);
        EXPECT_NEAR(closest.x, c.closest.x, 1e-12);
        EXPECT_NEAR(closest.y, c.closest.y, 1e-12);
    }
}
