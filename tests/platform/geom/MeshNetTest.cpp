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

namespace {
// The smooth net as it was first drawn: Catmull-Rom along both axes over
// the nodes, the ends continued linearly; kept here to check the patches
// against.
double Spline(double a, double b, double c, double d, double t)
{
    const double t2 = t * t;
    return 0.5 * (2.0 * b + (c - a) * t + (2.0 * a - 5.0 * b + 4.0 * c - d) * t2 +
                  (3.0 * b - a - 3.0 * c + d) * t2 * t);
}

V2DDblPoint Continued(const V2DMesh_Net& net, int column, int row)
{
    if (column < 0) {
        const V2DDblPoint a = Continued(net, 0, row), b = Continued(net, 1, row);
        return {2 * a.x - b.x, 2 * a.y - b.y};
    }
    if (column > net.GetColumns()) {
        const V2DDblPoint a = Continued(net, net.GetColumns(), row), b = Continued(net, net.GetColumns() - 1, row);
        return {2 * a.x - b.x, 2 * a.y - b.y};
    }
    if (row < 0) {
        const V2DDblPoint a = net.GetNode(column, 0), b = net.GetNode(column, 1);
        return {2 * a.x - b.x, 2 * a.y - b.y};
    }
    if (row > net.GetRows()) {
        const V2DDblPoint a = net.GetNode(column, net.GetRows()), b = net.GetNode(column, net.GetRows() - 1);
        return {2 * a.x - b.x, 2 * a.y - b.y};
    }
    return net.GetNode(column, row);
}

V2DDblPoint SmoothNetAt(const V2DMesh_Net& net, double u, double v)
{
    const double su = u * net.GetColumns(), sv = v * net.GetRows();
    const int c = std::min(int(su), net.GetColumns() - 1), r = std::min(int(sv), net.GetRows() - 1);
    const double tu = su - c, tv = sv - r;
    V2DDblPoint across[4];
    for (int j = 0; j < 4; ++j) {
        V2DDblPoint p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = Continued(net, c - 1 + i, r - 1 + j);
        across[j] = {Spline(p[0].x, p[1].x, p[2].x, p[3].x, tu), Spline(p[0].y, p[1].y, p[2].y, p[3].y, tu)};
    }
    return {Spline(across[0].x, across[1].x, across[2].x, across[3].x, tv),
            Spline(across[0].y, across[1].y, across[2].y, across[3].y, tv)};
}

V2DMesh_Net BentNet()
{
    V2DMesh_Net net;
    net.Create(3, 2);
    net.SetNode(1, 1, {0.2, 0.7});
    net.SetNode(0, 0, {-0.1, 0.05});
    net.SetNode(3, 2, {1.3, 0.9});
    net.SetNode(2, 0, {0.6, -0.2});
    return net;
}
} // namespace

// Handles that follow the net give back the smooth surface exactly, so
// meshes stored before handles existed keep their shape.
TEST(MeshNetTest, HandlesFollowingTheNetGiveTheSmoothSurface)
{
    const V2DMesh_Net net = BentNet();
    for (double u = 0; u <= 1.0; u += 0.0625)
        for (double v = 0; v <= 1.0; v += 0.125) {
            const V2DDblPoint want = SmoothNetAt(net, u, v), got = net.Map(u, v);
            EXPECT_NEAR(got.x, want.x, 1e-12) << u << "," << v;
            EXPECT_NEAR(got.y, want.y, 1e-12) << u << "," << v;
        }
}

// A handle bends its edge curve: the curve leaves the node towards it and
// still ends on the neighbour; the node's smoothness decides what the
// opposite handle does.
TEST(MeshNetTest, HandleMovesFollowTheNodesSmoothness)
{
    struct Case
    {
        int smoothness;
        V2DDblPoint wantOpposite;
    };
    // Node (1, 1) of a straight 2 x 2 grid: left handle (-1/6, 0).
    const Case cases[] = {{V2DMesh_Net::Symmetric, {0.5 - 0.1, 0.5 - 0.2}},
                          {V2DMesh_Net::Smooth, {0.5 - 0.1 / std::hypot(0.1, 0.2) / 6, 0.5 - 0.2 / std::hypot(0.1, 0.2) / 6}},
                          {V2DMesh_Net::Sharp, {0.5 - 1.0 / 6, 0.5}}};
    for (const Case& c : cases) {
        V2DMesh_Net net;
        net.Create(2, 2);
        ASSERT_TRUE(net.SetSmoothness(1, 1, c.smoothness));
        ASSERT_TRUE(net.SetHandlePoint(1, 1, V2DMesh_Net::Right, {0.6, 0.7}));
        const V2DDblPoint opposite = net.GetHandlePoint(1, 1, V2DMesh_Net::Left);
        EXPECT_NEAR(opposite.x, c.wantOpposite.x, 1e-12) << c.smoothness;
        EXPECT_NEAR(opposite.y, c.wantOpposite.y, 1e-12) << c.smoothness;
        // The vertical pair is untouched and the edge still ends on nodes.
        EXPECT_NEAR(net.GetHandlePoint(1, 1, V2DMesh_Net::Down).y, 0.5 + 1.0 / 6, 1e-12);
        const V2DDblPoint end = net.Map(1.0, 0.5);
        EXPECT_NEAR(end.x, 1.0, 1e-12);
        EXPECT_NEAR(end.y, 0.5, 1e-12);
        // Leaving the node, the row curve heads for the handle.
        const V2DDblPoint near = net.Map(0.5 + 1e-6, 0.5);
        EXPECT_NEAR((near.y - 0.5) / (near.x - 0.5), 2.0, 1e-3) << c.smoothness;
    }
    // Edge nodes have no handle outwards; other values are refused.
    V2DMesh_Net net;
    net.Create(2, 2);
    EXPECT_FALSE(net.HasHandle(0, 1, V2DMesh_Net::Left));
    EXPECT_FALSE(net.SetHandlePoint(0, 1, V2DMesh_Net::Left, {0, 0}));
    EXPECT_FALSE(net.SetHandlePoint(1, 1, V2DMesh_Net::Left, {std::nan(""), 0}));
    EXPECT_FALSE(net.SetSmoothness(1, 1, 1));
    EXPECT_FALSE(net.SetSmoothness(3, 1, V2DMesh_Net::Sharp));
}

TEST(MeshNetTest, ChangingSmoothnessLinesUpTheHandles)
{
    V2DMesh_Net net;
    net.Create(2, 2);
    net.SetSmoothness(1, 1, V2DMesh_Net::Sharp);
    net.SetHandlePoint(1, 1, V2DMesh_Net::Right, {0.7, 0.5});  // (0.2, 0)
    net.SetHandlePoint(1, 1, V2DMesh_Net::Left, {0.4, 0.4});   // (-0.1, -0.1)
    net.SetSmoothness(1, 1, V2DMesh_Net::Smooth);
    const auto& h = net.GetHandles()[4];
    // Both on the mean direction (0.15, 0.05), each its own length.
    EXPECT_NEAR(h[V2DMesh_Net::Right].x * 0.05 - h[V2DMesh_Net::Right].y * 0.15, 0, 1e-12);
    EXPECT_NEAR(std::hypot(h[V2DMesh_Net::Right].x, h[V2DMesh_Net::Right].y), 0.2, 1e-12);
    EXPECT_NEAR(std::hypot(h[V2DMesh_Net::Left].x, h[V2DMesh_Net::Left].y), std::hypot(0.1, 0.1), 1e-12);
    EXPECT_LT(h[V2DMesh_Net::Left].x, 0);
    net.SetSmoothness(1, 1, V2DMesh_Net::Symmetric);
    EXPECT_NEAR(h[V2DMesh_Net::Right].x, -h[V2DMesh_Net::Left].x, 1e-12);
    EXPECT_NEAR(h[V2DMesh_Net::Right].y, -h[V2DMesh_Net::Left].y, 1e-12);
    EXPECT_EQ(net.GetSmoothness(1, 1), V2DMesh_Net::Symmetric);
}

// A new column or row lies on the net and splits the curves it crosses
// without moving them; removing an inner one takes its nodes away.
TEST(MeshNetTest, InsertedLinesKeepTheCurvesTheyCross)
{
    for (bool column : {true, false}) {
        V2DMesh_Net net = BentNet();
        net.SetHandlePoint(1, 0, V2DMesh_Net::Right, {0.5, -0.3});
        net.SetHandlePoint(1, 0, V2DMesh_Net::Down, {0.2, 0.3});
        const V2DMesh_Net before = net;
        ASSERT_TRUE(column ? net.InsertColumn(1, 0.25) : net.InsertRow(1, 0.25));
        EXPECT_EQ(net.GetColumns(), before.GetColumns() + (column ? 1 : 0));
        EXPECT_EQ(net.GetRows(), before.GetRows() + (column ? 0 : 1));
        EXPECT_EQ(net.GetNodes().size(), net.GetHandles().size());
        EXPECT_EQ(net.GetNodes().size(), net.GetSmoothnessValues().size());
        // Along every old grid line the net is where it was.
        for (double s = 0; s <= 1.0; s += 1.0 / 96) {
            for (int line = 0; line <= (column ? before.GetRows() : before.GetColumns()); ++line) {
                const double fixed = double(line) / (column ? before.GetRows() : before.GetColumns());
                // Parameters of the old net along the line, mapped to the new.
                const V2DDblPoint want = column ? before.Map(s, fixed) : before.Map(fixed, s);
                const int cells = column ? before.GetColumns() : before.GetRows();
                const double cell = std::min(std::floor(s * cells), double(cells - 1));
                const double t = s * cells - cell;
                double newS;
                if (cell < 1)
                    newS = t;  // first cell unchanged
                else if (cell == 1)
                    newS = t < 0.25 ? 1 + t / 0.25 : 2 + (t - 0.25) / 0.75;
                else
                    newS = cell + 1 + t;
                newS /= cells + 1;
                const V2DDblPoint got = column ? net.Map(newS, fixed) : net.Map(fixed, newS);
                EXPECT_NEAR(got.x, want.x, 1e-9) << column << " " << s << " " << line;
                EXPECT_NEAR(got.y, want.y, 1e-9) << column << " " << s << " " << line;
            }
        }
        ASSERT_TRUE(column ? net.RemoveColumn(2) : net.RemoveRow(2));
        EXPECT_EQ(net.GetColumns(), before.GetColumns());
        EXPECT_EQ(net.GetRows(), before.GetRows());
    }
    V2DMesh_Net net;
    net.Create(2, 1);
    EXPECT_FALSE(net.RemoveColumn(0));
    EXPECT_FALSE(net.RemoveColumn(2));
    EXPECT_FALSE(net.RemoveRow(1));
    EXPECT_FALSE(net.InsertColumn(0, 0));
    EXPECT_FALSE(net.InsertColumn(2, 0.5));
    net.Create(V2DMesh_Net::MaxCells, 1);
    EXPECT_FALSE(net.InsertColumn(0, 0.5));
}
