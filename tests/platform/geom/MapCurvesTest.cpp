#include <gtest/gtest.h>

#include <vector>

#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DMapCurves.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/V2DShapeMan.h"
#include "platform/geom/VCAngle.h"

namespace {

V2DPolyCurve Disc(int cx, int cy, int radius)
{
    V2DCurve circle;
    circle.AppendEllipse(radius, radius, VCAngle::FromRadians(0), VCAngle::FromRadians(6.283185307179586), cx, cy,
                         false);
    V2DPolyCurve curves;
    curves.AddCurve(circle);
    return curves;
}

V2DPolyCurve Square(int left, int top, int side)
{
    V2DCurve square;
    square.AddRect(RECT{left, top, left + side, top + side});
    V2DPolyCurve curves;
    curves.AddCurve(square);
    return curves;
}

// The two sources flattened as the clipping flattens them, and their union.
struct Clipped
{
    explicit Clipped(const std::vector<V2DPolyCurve>& curves) : sources(curves), flattened(curves.size())
    {
        for (std::size_t i = 0; i < curves.size(); ++i)
            curves[i].ExpandAdaptive(flattened[i], 1.0);
        V2DShapeMan::GpcPolygonClip(flattened[0], flattened[1], rings, V2DShapeMan::Union);
    }
    std::vector<V2DPolyCurve> sources;
    std::vector<V2DPolyPolygon> flattened;
    V2DPolyPolygon rings;
};

int Controls(const V2DCurve& curve)
{
    int controls = 0;
    for (int i = 0; i < curve.GetPointCount(); ++i)
        controls += V2DCurve::GetKind(curve.GetType(i)) == V2DCurve::FirstControl;
    return controls;
}

} // namespace

// A disc's outline, flattened and taken through a clip unchanged, maps
// back onto every one of its Bezier segments.
TEST(MapCurvesTest, AnUntouchedOutlineComesBackAsItsSegments)
{
    const Clipped clipped({Disc(0, 0, 36000), Disc(200000, 0, 36000)});
    ASSERT_EQ(clipped.rings.GetCount(), 2);
    V2DPolyCurve out;
    ASSERT_EQ(V2DMapCurves::MapExpandedCurves(clipped.rings, clipped.sources, clipped.flattened, 4, out), 0);
    ASSERT_EQ(out.GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Controls(out.GetCurve(i)), Controls(clipped.sources[0].GetCurve(0))) << i;
        EXPECT_TRUE(out.GetCurve(i).IsClosed());
        EXPECT_EQ(out.GetCurve(i).GetBBox().Width(), 72000);
    }
}

// Where the clip cut a segment, the cut part stays straight; the segments
// left whole keep their shape.
TEST(MapCurvesTest, CutSegmentsStayStraightAndWholeOnesFollowTheSource)
{
    const Clipped clipped({Square(0, 0, 72000), Disc(72000, 36000, 20000)});
    V2DPolyCurve out;
    ASSERT_EQ(V2DMapCurves::MapExpandedCurves(clipped.rings, clipped.sources, clipped.flattened, 4, out), 0);
    ASSERT_EQ(out.GetCount(), 1);
    // The disc's segments right of the square's edge lie wholly outside it.
    EXPECT_GE(Controls(out.GetCurve(0)), 1);
    EXPECT_EQ(out.GetCurve(0).GetBBox(), CRect(0, 0, 92000, 72000));
}

TEST(MapCurvesTest, FailsWithoutSourceNodesOrMatchingLists)
{
    const std::vector<V2DPolyCurve> sources = {Square(0, 0, 1000)};
    std::vector<V2DPolyPolygon> flattened(1);
    sources[0].ExpandAdaptive(flattened[0], 1.0);
    // A ring far from every node.
    V2DPolyPolygon elsewhere;
    elsewhere += V2DArrayPoint(CRect(50000, 50000, 60000, 60000), true);
    V2DPolyCurve out = Square(1, 2, 3);
    const V2DPolyCurve kept = out;
    EXPECT_NE(V2DMapCurves::MapExpandedCurves(elsewhere, sources, flattened, 4, out), 0);
    EXPECT_EQ(out, kept);
    EXPECT_NE(V2DMapCurves::MapExpandedCurves(flattened[0], sources, {}, 4, out), 0);
    EXPECT_EQ(out, kept);
}
