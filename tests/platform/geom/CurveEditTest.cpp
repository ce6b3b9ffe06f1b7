#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"

namespace {
constexpr WORD N = V2DCurve::Node;
constexpr WORD F = V2DCurve::FirstControl;
constexpr WORD S = V2DCurve::SecondControl;

struct Step
{
    CPoint point;
    WORD type;
};

std::vector<Step> Steps(const V2DCurve& curve)
{
    std::vector<Step> out;
    for (int i = 0; i < curve.GetPointCount(); ++i) {
        out.push_back({curve.GetPoint(i), curve.GetType(i)});
    }
    return out;
}

std::vector<WORD> TypesOf(const V2DCurve& curve)
{
    std::vector<WORD> types;
    for (int i = 0; i < curve.GetPointCount(); ++i) {
        types.push_back(curve.GetType(i));
    }
    return types;
}

void ExpectSteps(const V2DCurve& curve, const std::vector<Step>& expected)
{
    const std::vector<Step> actual = Steps(curve);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].point, expected[i].point) << "point " << i;
        EXPECT_EQ(actual[i].type, expected[i].type) << "type " << i;
    }
}

// Line, cubic, line: nodes at 0, 1, 4, 5.
V2DCurve LineCubicLine()
{
    V2DCurve c;
    c.StartCurve(CPoint(0, 0));
    c.AddLine(CPoint(100, 0));
    c.AddCubic(CPoint(100, 100), CPoint(200, 100), CPoint(200, 0), V2DCurve::Smooth, V2DCurve::Symmetric);
    c.AddLine(CPoint(300, 0), V2DCurve::Smart);
    return c;
}
} // namespace

TEST(CurveBuilding, BuildsWholeSegmentsWithTheirTypes)
{
    const V2DCurve c = LineCubicLine();
    ExpectSteps(c, {{CPoint(0, 0), N | 1},
                    {CPoint(100, 0), N | 1},
                    {CPoint(100, 100), F | 2},
                    {CPoint(200, 100), S | 2},
                    {CPoint(200, 0), N | 3},
                    {CPoint(300, 0), N | 4}});
    EXPECT_FALSE(c.IsClosed());
    EXPECT_TRUE(V2DCurve::IsWellFormed(TypesOf(c)));

    // Starting again empties the curve and opens it.
    V2DCurve restarted = c;
    restarted.SetIsClosed(true);
    restarted.StartCurve(CPoint(7, 8), V2DCurve::Smooth);
    ExpectSteps(restarted, {{CPoint(7, 8), N | 2}});
    EXPECT_FALSE(restarted.IsClosed());
}

TEST(CurveBuilding, EmptyCurveRefusesSegmentsAndClosing)
{
    V2DCurve c;
    EXPECT_FALSE(c.AddLine(CPoint(1, 1)));
    EXPECT_FALSE(c.AddCubic(CPoint(1, 1), CPoint(2, 2), CPoint(3, 3), 2, 2));
    EXPECT_FALSE(c.AddClose());
    EXPECT_TRUE(c.IsEmpty());
    EXPECT_FALSE(c.IsClosed());
}

TEST(CurveBuilding, AddCurveModes)
{
    V2DCurve tail;
    tail.StartCurve(CPoint(300, 0));
    tail.AddCubic(CPoint(300, 50), CPoint(400, 50), CPoint(400, 0), 2, 2);

    struct Case
    {
        const char* name;
        int mode;
        bool ok;
        int expectedCount;
    };
    const Case cases[] = {
        {"append all keeps the other's first node", V2DCurve::AppendAll, true, 6 + 4},
        {"join drops the shared point", V2DCurve::JoinShared, true, 6 + 3},
        {"unknown mode", 2, false, 6},
        {"negative mode", -1, false, 6},
    };
    for (const Case& k : cases) {
        V2DCurve c = LineCubicLine();
        EXPECT_EQ(c.AddCurve(tail, k.mode), k.ok) << k.name;
        EXPECT_EQ(c.GetPointCount(), k.expectedCount) << k.name;
        EXPECT_TRUE(V2DCurve::IsWellFormed(TypesOf(c))) << k.name;
        if (k.ok) {
            EXPECT_EQ(c.GetPoint(c.GetPointCount() - 1), CPoint(400, 0)) << k.name;
            EXPECT_EQ(c.GetType(c.GetPointCount() - 3), F | 2) << k.name;
        }
    }

    // An empty curve takes a copy; appending an empty curve or itself is safe.
    V2DCurve empty;
    EXPECT_TRUE(empty.AddCurve(tail, V2DCurve::JoinShared));
    EXPECT_EQ(empty, tail);
    V2DCurve self = tail;
    EXPECT_TRUE(self.AddCurve(V2DCurve(), V2DCurve::AppendAll));
    EXPECT_EQ(self, tail);
    EXPECT_TRUE(self.AddCurve(self, V2DCurve::AppendAll));
    EXPECT_EQ(self.GetPointCount(), 8);
}

TEST(CurveBuilding, AddCloseRepeatsTheFirstPointOnlyWhenNeeded)
{
    V2DCurve open = LineCubicLine();
    ASSERT_TRUE(open.AddClose());
    EXPECT_TRUE(open.IsClosed());
    ASSERT_EQ(open.GetPointCount(), 7);
    EXPECT_EQ(open.GetPoint(6), CPoint(0, 0));
    EXPECT_EQ(open.GetType(6), N | 1);

    // The last point already on the first: only the flag changes.
    V2DCurve ring;
    ring.StartCurve(CPoint(0, 0));
    ring.AddLine(CPoint(10, 0));
    ring.AddLine(CPoint(0, 0));
    ASSERT_TRUE(ring.AddClose());
    EXPECT_EQ(ring.GetPointCount(), 3);
    EXPECT_TRUE(ring.IsClosed());
}

TEST(CurveBuilding, GeneratedControlsTraceTheSameLine)
{
    struct Case
    {
        CPoint start, end, c1, c2;
    };
    const Case cases[] = {
        {CPoint(0, 0), CPoint(300, 600), CPoint(100, 200), CPoint(200, 400)},
        {CPoint(10, 10), CPoint(10, 10), CPoint(10, 10), CPoint(10, 10)},
        {CPoint(0, 0), CPoint(-3, 1), CPoint(-1, 0), CPoint(-2, 1)},
        // Far apart coordinates must not overflow.
        {CPoint(-2000000000, 0), CPoint(2000000000, 0), CPoint(-666666667, 0), CPoint(666666667, 0)},
    };
    for (const Case& k : cases) {
        CPoint c1, c2;
        V2DCurve::GenControlPoints(k.start, k.end, c1, c2);
        EXPECT_EQ(c1, k.c1);
        EXPECT_EQ(c2, k.c2);
    }

    // The cubic made from them flattens to the straight line.
    CPoint c1, c2;
    V2DCurve::GenControlPoints(CPoint(0, 0), CPoint(900, 300), c1, c2);
    V2DCurve c;
    c.StartCurve(CPoint(0, 0));
    c.AddCubic(c1, c2, CPoint(900, 300), 1, 1);
    V2DArrayPoint flat;
    c.ExpandAdaptive(flat, 1.0);
    EXPECT_EQ(flat.GetSize(), 2);
}

TEST(CurveQueries, NodesAndNeighbours)
{
    const V2DCurve c = LineCubicLine();
    EXPECT_EQ(c.GetOnCurveCount(), 4);
    EXPECT_EQ(V2DCurve().GetOnCurveCount(), 0);

    struct Case
    {
        int index;
        int next, prev, moveType;
    };
    const Case cases[] = {
        {0, 1, -1, 0},   // straight on its one side
        {1, 4, 0, 1},    // sharp, a control after it
        {2, 4, 1, -1},   // control point: not a node
        {3, 4, 1, -1},
        {4, 5, 1, 3},    // symmetric, a control before it
        {5, -1, 4, 0},   // smart but both sides straight
        {-1, 0, -1, -1}, // next from before the start gives the first node
        {6, -1, 5, -1},  // prev from past the end gives the last node
        {-5, -1, -1, -1},
        {99, -1, -1, -1},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(c.GetNextOnCurvePoint(k.index), k.next) << k.index;
        EXPECT_EQ(c.GetPrevOnCurvePoint(k.index), k.prev) << k.index;
        EXPECT_EQ(c.GetPointMoveType(k.index), k.moveType) << k.index;
    }

    const V2DCurve empty;
    EXPECT_EQ(empty.GetNextOnCurvePoint(0), -1);
    EXPECT_EQ(empty.GetNextOnCurvePoint(-1), -1);
    EXPECT_EQ(empty.GetPrevOnCurvePoint(0), -1);
    EXPECT_EQ(empty.GetPointMoveType(0), -1);
}

TEST(CurveQueries, ClosedCurveEndsAreOneNode)
{
    // A closed curve whose closing segment is a cubic: its first node has a
    // control only on the far end of the point array.
    V2DCurve c;
    c.StartCurve(CPoint(0, 0), V2DCurve::Smooth);
    c.AddLine(CPoint(100, 0));
    c.AddCubic(CPoint(100, 100), CPoint(0, 100), CPoint(0, 0), 2, 2);
    c.SetIsClosed(true);
    EXPECT_EQ(c.GetPointMoveType(0), V2DCurve::Smooth);
    EXPECT_EQ(c.GetPointMoveType(4), V2DCurve::Smooth);

    c.SetIsClosed(false);
    EXPECT_EQ(c.GetPointMoveType(0), 0);
}

TEST(CurveEditing, AppendNodeSplitsSegments)
{
    // Splitting a line inserts a sharp node at the given point.
    V2DCurve c = LineCubicLine();
    EXPECT_EQ(c.AppendNode(0, CPoint(40, 0), 0.4), 1);
    EXPECT_EQ(c.GetPoint(1), CPoint(40, 0));
    EXPECT_EQ(c.GetType(1), N | V2DCurve::Sharp);
    EXPECT_EQ(c.GetPointCount(), 7);

    // Splitting a cubic keeps its shape: the box and the flattened points
    // stay on the original.
    V2DCurve cubic;
    cubic.StartCurve(CPoint(0, 0));
    cubic.AddCubic(CPoint(0, 900), CPoint(900, 900), CPoint(900, 0), 3, 1);
    const CRect box = cubic.GetBBox();
    V2DCurve split = cubic;
    ASSERT_EQ(split.AppendNode(0, CPoint(), 0.5), 3);
    ExpectSteps(split, {{CPoint(0, 0), N | 1},
                        {CPoint(0, 450), F | 3},
                        {CPoint(225, 675), S | 3},
                        {CPoint(450, 675), N | V2DCurve::Smooth},
                        {CPoint(675, 675), F | 3},
                        {CPoint(900, 450), S | 3},
                        {CPoint(900, 0), N | 1}});
    EXPECT_EQ(split.GetBBox(), box);

    // Parameters outside [0, 1] are clamped.
    V2DCurve atEnd = cubic;
    ASSERT_EQ(atEnd.AppendNode(0, CPoint(), 7.0), 3);
    EXPECT_EQ(atEnd.GetPoint(3), CPoint(900, 0));
}

TEST(CurveEditing, AppendNodeRefusesWhatStartsNoSegment)
{
    const V2DCurve original = LineCubicLine();
    struct Case
    {
        const char* name;
        int start;
        double t;
    };
    const Case cases[] = {
        {"control point", 2, 0.5}, {"last node", 5, 0.5},       {"negative", -1, 0.5},
        {"past the end", 6, 0.5},  {"not a number", 1, std::nan("")},
    };
    for (const Case& k : cases) {
        V2DCurve c = original;
        EXPECT_EQ(c.AppendNode(k.start, CPoint(1, 1), k.t), -1) << k.name;
        EXPECT_EQ(c, original) << k.name;
    }
    V2DCurve empty;
    EXPECT_EQ(empty.AppendNode(0, CPoint(1, 1), 0.5), -1);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(CurveEditing, DeleteNodesKeepsWholeSegments)
{
    const V2DCurve original = LineCubicLine();
    struct Case
    {
        const char* name;
        int index, count;
        bool ok;
        int remaining;
    };
    const Case cases[] = {
        {"a cubic's controls make it a line", 2, 2, true, 4},
        {"a node between lines", 5, 1, true, 5},
        {"nothing", 3, 0, true, 6},
        {"everything", 0, 6, true, 0},
        {"the first control of a pair", 2, 1, false, 6},
        {"the second control of a pair", 3, 1, false, 6},
        {"a cubic's end node: the cubic ends at the next", 4, 1, true, 5},
        {"the first node before a control", 0, 2, false, 6},
        {"past the end", 5, 2, false, 6},
        {"negative index", -1, 1, false, 6},
        {"negative count", 1, -1, false, 6},
        {"huge count", 1, 0x7fffffff, false, 6},
    };
    for (const Case& k : cases) {
        V2DCurve c = original;
        EXPECT_EQ(c.DeleteNodes(k.index, k.count), k.ok) << k.name;
        EXPECT_EQ(c.GetPointCount(), k.remaining) << k.name;
        EXPECT_TRUE(V2DCurve::IsWellFormed(TypesOf(c))) << k.name;
    }
    V2DCurve empty;
    EXPECT_TRUE(empty.DeleteNodes(0, 0));
    EXPECT_FALSE(empty.DeleteNodes(0, 1));
}

namespace {
// Twice the signed area of the triangle a, b, c: zero when they are on one line.
long long Cross(const CPoint& a, const CPoint& b, const CPoint& c)
{
    return static_cast<long long>(b.x - a.x) * (c.y - a.y) - static_cast<long long>(b.y - a.y) * (c.x - a.x);
}
} // namespace

TEST(CurveEditing, SmartPointsFollowTheNodes)
{
    V2DCurve c;
    c.StartCurve(CPoint(0, 0), V2DCurve::Smart);
    c.AddCubic(CPoint(0, 0), CPoint(0, 0), CPoint(300, 0), V2DCurve::Smart, V2DCurve::Smart);
    c.AddCubic(CPoint(0, 0), CPoint(0, 0), CPoint(600, 300), V2DCurve::Smart, V2DCurve::Smart);
    c.UpdateSmartPoints(true);
    // The ends' controls lie on the chord at a third.
    EXPECT_EQ(c.GetPoint(1), CPoint(100, 0));
    EXPECT_EQ(c.GetPoint(5), CPoint(500, 200));
    // The inner node's controls are on one line through it, on opposite
    // sides, parallel to the line between its neighbours.
    const CPoint in = c.GetPoint(2), node = c.GetPoint(3), out = c.GetPoint(4);
    EXPECT_LE(std::abs(Cross(in, node, out)), 400);
    EXPECT_LT(in.x, node.x);
    EXPECT_GT(out.x, node.x);
    EXPECT_LE(std::abs(Cross(CPoint(0, 0), CPoint(600, 300), CPoint(out.x - node.x, out.y - node.y))), 600);

    // Sharp controls stay where they are; smart nodes count only when asked.
    V2DCurve mixed;
    mixed.StartCurve(CPoint(0, 0), V2DCurve::Smart);
    mixed.AddCubic(CPoint(7, 7), CPoint(8, 8), CPoint(300, 0), V2DCurve::Sharp, V2DCurve::Sharp);
    V2DCurve onlyTyped = mixed;
    onlyTyped.UpdateSmartPoints(false);
    EXPECT_EQ(onlyTyped, mixed);
    mixed.UpdateSmartPoints(true);
    EXPECT_EQ(mixed.GetPoint(1), CPoint(100, 0));
    EXPECT_EQ(mixed.GetPoint(2), CPoint(8, 8));

    V2DCurve empty;
    empty.UpdateSmartPoints(true);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(CurveEditing, ChangeOnCurveTypeGivesNodesControls)
{
    // A polyline (0,0) (300,0) (300,300).
    auto polyline = [] {
        V2DCurve c;
        c.StartCurve(CPoint(0, 0));
        c.AddLine(CPoint(300, 0));
        c.AddLine(CPoint(300, 300));
        return c;
    };
    struct Case
    {
        const char* name;
        int index, type, newIndex, count, moveType;
        bool keepsShape;
    };
    const Case cases[] = {
        {"first node gets its outgoing controls", 0, 1, 0, 5, 1, true},
        {"inner node gets both sides", 1, 3, 3, 7, 3, false},
        {"inner sharp node keeps its corner", 1, 1, 3, 7, 1, true},
        {"last node gets its incoming controls", 2, 2, 4, 5, 2, true},
        {"type out of range", 1, 5, -1, 3, 0, true},
        {"type zero", 1, 0, -1, 3, 0, true},
        {"not an index", 7, 1, -1, 3, -1, true},
    };
    for (const Case& k : cases) {
        V2DCurve c = polyline();
        const int got = c.ChangeOnCurveType(k.index, k.type);
        EXPECT_EQ(got, k.newIndex) << k.name;
        EXPECT_EQ(c.GetPointCount(), k.count) << k.name;
        EXPECT_TRUE(V2DCurve::IsWellFormed(TypesOf(c))) << k.name;
        EXPECT_EQ(c.GetPointMoveType(got >= 0 ? got : k.index), k.moveType) << k.name;
        if (k.keepsShape) {
            // The segments keep their straight shape.
            EXPECT_EQ(c.GetBBox(), CRect(0, 0, 300, 300)) << k.name;
        }
    }

    // A symmetric corner becomes straight through the node: the incoming
    // control mirrors the outgoing one.
    V2DCurve corner = polyline();
    const int node = corner.ChangeOnCurveType(1, V2DCurve::Symmetric);
    ASSERT_EQ(node, 3);
    const CPoint in = corner.GetPoint(2), at = corner.GetPoint(3), out = corner.GetPoint(4);
    EXPECT_EQ(CPoint(2 * at.x - out.x, 2 * at.y - out.y), in);
    EXPECT_EQ(corner.GetType(2) & V2DCurve::SmoothMask, V2DCurve::Symmetric);
    EXPECT_EQ(corner.GetType(4) & V2DCurve::SmoothMask, V2DCurve::Symmetric);

    // On a closed curve the seam is one node: both ends change.
    V2DCurve ring = polyline();
    ring.AddClose();
    EXPECT_EQ(ring.ChangeOnCurveType(0, V2DCurve::Smooth), 0);
    EXPECT_EQ(ring.GetType(0), V2DCurve::Node | V2DCurve::Smooth);
    EXPECT_EQ(ring.GetType(ring.GetPointCount() - 1), V2DCurve::Node | V2DCurve::Smooth);
    EXPECT_EQ(ring.GetPoint(0), ring.GetPoint(ring.GetPointCount() - 1));
    EXPECT_TRUE(V2DCurve::IsWellFormed(TypesOf(ring)));

    V2DCurve empty;
    EXPECT_EQ(empty.ChangeOnCurveType(0, 1), -1);
}

TEST(CurveEditing, RemoveOnCurvePointMergesSegments)
{
    struct Case
    {
        const char* name;
        int index, reported;
        std::vector<Step> expected;
    };
    // LineCubicLine: (0,0) line (100,0) cubic (200,0) line (300,0).
    const Case cases[] = {
        {"first node", 0, 0,
         {{CPoint(100, 0), N | 1}, {CPoint(100, 100), F | 2}, {CPoint(200, 100), S | 2}, {CPoint(200, 0), N | 3},
          {CPoint(300, 0), N | 4}}},
        {"last node", 5, 4,
         {{CPoint(0, 0), N | 1}, {CPoint(100, 0), N | 1}, {CPoint(100, 100), F | 2}, {CPoint(200, 100), S | 2},
          {CPoint(200, 0), N | 3}}},
        // The line before it gives straight controls, the cubic its second.
        {"node between a line and a cubic", 1, 0,
         {{CPoint(0, 0), N | 1}, {CPoint(67, 0), F | 1}, {CPoint(200, 100), S | 2}, {CPoint(200, 0), N | 3},
          {CPoint(300, 0), N | 4}}},
        {"node between a cubic and a line", 4, 1,
         {{CPoint(0, 0), N | 1}, {CPoint(100, 0), N | 1}, {CPoint(100, 100), F | 2}, {CPoint(233, 0), S | 1},
          {CPoint(300, 0), N | 4}}},
    };
    for (const Case& k : cases) {
        V2DCurve c = LineCubicLine();
        EXPECT_EQ(c.RemoveOnCurvePoint(k.index), k.reported) << k.name;
        ExpectSteps(c, k.expected);
    }

    const V2DCurve original = LineCubicLine();
    for (const int bad : {-1, 2, 3, 6, 100}) {
        V2DCurve c = original;
        EXPECT_EQ(c.RemoveOnCurvePoint(bad), -1) << bad;
        EXPECT_EQ(c, original) << bad;
    }
    V2DCurve single;
    single.StartCurve(CPoint(1, 1));
    EXPECT_EQ(single.RemoveOnCurvePoint(0), -1);
    EXPECT_TRUE(single.IsEmpty());
}

TEST(CurveEditing, RemovingTheSeamOfAClosedCurve)
{
    // Square (0,0) (100,0) (100,100) (0,100), closed with a line.
    V2DCurve square;
    square.AddRect(CRect(0, 0, 100, 100));
    ASSERT_EQ(square.RemoveOnCurvePoint(0), 2);
    ExpectSteps(square, {{CPoint(100, 0), N}, {CPoint(100, 100), N}, {CPoint(0, 100), N}, {CPoint(100, 0), N}});
    EXPECT_TRUE(square.IsClosed());

    // A closing cubic keeps its first control and the first segment's second.
    V2DCurve ring;
    ring.StartCurve(CPoint(0, 0));
    ring.AddCubic(CPoint(0, -50), CPoint(100, -50), CPoint(100, 0), 2, 2);
    ring.AddLine(CPoint(100, 100));
    ring.AddCubic(CPoint(50, 150), CPoint(-50, 50), CPoint(0, 0), 3, 1);
    ring.SetIsClosed(true);
    ASSERT_EQ(ring.RemoveOnCurvePoint(7), 1);
    ExpectSteps(ring, {{CPoint(100, 0), N | 2},
                       {CPoint(100, 100), N | 1},
                       {CPoint(50, 150), F | 3},
                       {CPoint(100, -50), S | 2},
                       {CPoint(100, 0), N | 2}});

    // Two distinct nodes: nothing closed is left.
    V2DCurve lens;
    lens.StartCurve(CPoint(0, 0));
    lens.AddLine(CPoint(10, 0));
    lens.AddClose();
    EXPECT_EQ(lens.RemoveOnCurvePoint(0), -1);
    EXPECT_TRUE(lens.IsEmpty());
}

TEST(CurveQueries, NeighboursMapBackToTheirIndexes)
{
    struct Case
    {
        const char* name;
        int node;
        bool ok;
        std::vector<int> indices;
    };
    const Case cases[] = {
        {"first node", 0, true, {0, 1}},
        {"inner node", 1, true, {0, 1, 2, 3, 4}},
        {"after a cubic", 4, true, {1, 2, 3, 4, 5}},
        {"last node", 5, true, {4, 5}},
        {"control point", 2, false, {}},
        {"out of range", 6, false, {}},
    };
    const V2DCurve c = LineCubicLine();
    for (const Case& k : cases) {
        V2DCurve piece;
        piece.StartCurve(CPoint(9, 9));
        std::vector<int> indices{42};
        EXPECT_EQ(c.GetNeighbors(k.node, piece, indices), k.ok) << k.name;
        EXPECT_EQ(indices, k.indices) << k.name;
        ASSERT_EQ(piece.GetPointCount(), static_cast<int>(indices.size())) << k.name;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            EXPECT_EQ(piece.GetPoint(static_cast<int>(i)), c.GetPoint(indices[i])) << k.name;
        }
    }

    // Around the seam of a closed square: the last side, the node, the first side.
    V2DCurve square;
    square.AddRect(CRect(0, 0, 100, 100));
    V2DCurve piece;
    std::vector<int> indices;
    ASSERT_TRUE(square.GetNeighbors(4, piece, indices));
    EXPECT_EQ(indices, (std::vector<int>{3, 4, 1}));
    EXPECT_FALSE(piece.IsClosed());
}

TEST(CurveQueries, HitTestFindsPointsAndSegments)
{
    const V2DCurve c = LineCubicLine();
    struct Case
    {
        const char* name;
        CPoint at;
        double tolerance;
        bool hit;
        int point, segment;
        double t;
    };
    const Case cases[] = {
        {"on a node", CPoint(99, -1), 3, true, 1, 0, 0.99},
        {"on a control off the curve", CPoint(100, 100), 3, true, 2, -1, 0},
        {"middle of the first line", CPoint(50, 2), 3, true, -1, 0, 0.5},
        {"top of the cubic", CPoint(150, 76), 3, true, -1, 1, 0.5},
        {"last line", CPoint(250, -2), 3, true, -1, 4, 0.5},
        {"too far", CPoint(50, 20), 3, false, -1, -1, 0},
        {"negative tolerance", CPoint(0, 0), -1, false, -1, -1, 0},
        {"not a number", CPoint(0, 0), std::nan(""), false, -1, -1, 0},
    };
    for (const Case& k : cases) {
        V2DCurve::HitInfo hit;
        EXPECT_EQ(c.HitTest(k.at, k.tolerance, hit), k.hit) << k.name;
        EXPECT_EQ(hit.point, k.point) << k.name;
        EXPECT_EQ(hit.segment, k.segment) << k.name;
        if (k.segment >= 0) {
            EXPECT_NEAR(hit.t, k.t, 0.01) << k.name;
        }
    }

    // The hit parameter inserts a node where the pointer was.
    V2DCurve edited = c;
    V2DCurve::HitInfo hit;
    ASSERT_TRUE(edited.HitTest(CPoint(150, 75), 2, hit));
    const int node = edited.AppendNode(hit.segment, hit.location, hit.t);
    ASSERT_EQ(node, 4);
    EXPECT_EQ(edited.GetPoint(node), CPoint(150, 75));

    V2DCurve::HitInfo none;
    EXPECT_FALSE(V2DCurve().HitTest(CPoint(0, 0), 100, none));
    EXPECT_EQ(none.point, -1);
    EXPECT_EQ(none.segment, -1);
}
