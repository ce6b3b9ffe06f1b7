#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/geom/V2DEnvelopeStyle.h"
#include "platform/geom/V2DMesh_Net.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct GridCase
{
    int columns, rows;
    double u, v;
};

// A net on a straight grid bends nothing, inside the square and beyond it.
TEST(MeshNetTest, StraightGridMapsEveryPointOntoItself)
{
    const GridCase cases[] = {{1, 1, 0.3, 0.7}, {4, 3, 0.0, 1.0}, {7, 2, 0.51, 0.49},
                              {64, 64, 0.999, 0.001}, {3, 5, -0.5, 1.25}, {2, 2, 2.0, -1.0}};
    for (const GridCase& c : cases) {
        V2DMesh_Net net;
        net.Create(c.columns, c.rows);
        const V2DDblPoint p = net.Map(c.u, c.v);
        EXPECT_NEAR(p.x, c.u, 1e-9) << c.columns << "x" << c.rows;
        EXPECT_NEAR(p.y, c.v, 1e-9) << c.columns << "x" << c.rows;
    }
}

TEST(MeshNetTest, CountsAreClampedAndNodesKeptFinite)
{
    V2DMesh_Net net;
    net.Create(0, -3);
    EXPECT_EQ(net.GetColumns(), 1);
    EXPECT_EQ(net.GetRows(), 1);
    EXPECT_EQ(net.GetNodes().size(), 4u);
    net.Create(1000, 2);
    EXPECT_EQ(net.GetColumns(), V2DMesh_Net::MaxCells);

    net.Create(2, 2);
    const V2DMesh_Net before = net;
    EXPECT_FALSE(net.SetNode(1, 1, {kNaN, 0.5}));
    EXPECT_FALSE(net.SetNode(1, 1, {0.5, kInf}));
    EXPECT_FALSE(net.SetNode(3, 0, {0.5, 0.5}));
    EXPECT_FALSE(net.SetNodes(0, 0, {}));
    EXPECT_FALSE(net.SetNodes(1, 1, {{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_FALSE(net.SetNodes(1, 1, {{0, 0}, {1, 0}, {0, 1}, {kNaN, 1}}));
    EXPECT_TRUE(net == before);

    // A point that is not finite maps as the origin does: never a NaN out.
    const V2DDblPoint p = net.Map(kNaN, kInf);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(MeshNetTest, SurfacePassesThroughMovedNodesAndBoundsFollow)
{
    V2DMesh_Net net;
    net.Create(2, 2);
    EXPECT_EQ(net.GetBBox(), (V2DDblRect{0, 0, 1, 1}));
    ASSERT_TRUE(net.SetNode(1, 0, {0.5, -0.4}));
    const V2DDblPoint top = net.Map(0.5, 0.0);
    EXPECT_NEAR(top.x, 0.5, 1e-12);
    EXPECT_NEAR(top.y, -0.4, 1e-12);
    // The cached bounds are made again after the node moved.
    EXPECT_NEAR(net.GetBBox().top, -0.4, 1e-9);
    EXPECT_NEAR(net.GetBBox().bottom, 1.0, 1e-9);
    // Corners stay where they are.
    const V2DDblPoint corner = net.Map(1, 1);
    EXPECT_NEAR(corner.x, 1, 1e-12);
    EXPECT_NEAR(corner.y, 1, 1e-12);
}

// Every style keeps the square inside the unit square and sends its corners
// where the style's shape has them.
TEST(MeshNetTest, EnvelopeStylesStayInsideTheUnitSquare)
{
    for (int style = V2DEnvelopeStyle::Rectangle; style <= V2DEnvelopeStyle::Last; ++style) {
        for (int i = 0; i <= 20; ++i) {
            for (int j = 0; j <= 20; ++j) {
                const V2DDblPoint p = V2DEnvelopeStyle::Map(style, i / 20.0, j / 20.0);
                EXPECT_TRUE(p.x >= -1e-12 && p.x <= 1 + 1e-12 && p.y >= -1e-12 && p.y <= 1 + 1e-12)
                    << "style " << style << " at " << i << "," << j;
            }
        }
    }
    EXPECT_FALSE(V2DEnvelopeStyle::IsKnown(0));
    EXPECT_FALSE(V2DEnvelopeStyle::IsKnown(25));
}

struct CornerCase
{
    int style;
    double u, v, x, y;
};

TEST(MeshNetTest, EnvelopeStylesGiveTheirShapes)
{
    const CornerCase cases[] = {
        {V2DEnvelopeStyle::Rectangle, 0.3, 0.6, 0.3, 0.6},
        {V2DEnvelopeStyle::PerspectiveRight, 1, 0, 1, 0.3},
        {V2DEnvelopeStyle::PerspectiveRight, 1, 1, 1, 0.7},
        {V2DEnvelopeStyle::PerspectiveLeft, 0, 0, 0, 0.3},
        {V2DEnvelopeStyle::Triangle, 0, 0, 0.5, 0},
        {V2DEnvelopeStyle::TriangleInvert, 1, 1, 0.5, 1},
        {V2DEnvelopeStyle::Bridge, 0, 0, 0, 0.3},
        {V2DEnvelopeStyle::Bridge, 0.5, 0, 0.5, 0},
        {V2DEnvelopeStyle::Wave, 0.25, 0, 0.25, 0.2},
        {V2DEnvelopeStyle::WaveInvert, 0.25, 0, 0.25, 0.0},
        {V2DEnvelopeStyle::ConeRight, 1, 0, 1, 0.3},
        {V2DEnvelopeStyle::Ellipse, 0, 0.5, 0, 0.5},
        // Out of range inputs are clamped.
        {V2DEnvelopeStyle::Rectangle, -1, 2, 0, 1},
    };
    for (const CornerCase& c : cases) {
        const V2DDblPoint p = V2DEnvelopeStyle::Map(c.style, c.u, c.v);
        EXPECT_NEAR(p.x, c.x, 1e-9) << "style " << c.style;
        EXPECT_NEAR(p.y, c.y, 1e-9) << "style " << c.style;
    }
    // Perspective foreshortens: the middle of the square lies right of the
    // middle, where the cone (no foreshortening) keeps it.
    EXPECT_GT(V2DEnvelopeStyle::Map(V2DEnvelopeStyle::PerspectiveRight, 0.5, 0.5).x, 0.5);
    EXPECT_NEAR(V2DEnvelopeStyle::Map(V2DEnvelopeStyle::ConeRight, 0.5, 0.5).x, 0.5, 1e-12);
}

} // namespace
