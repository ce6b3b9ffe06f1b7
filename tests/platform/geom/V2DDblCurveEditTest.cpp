/*
 * Checks queries and edits on curves stored as one flat list of points, where each cubic adds two
 * controls and a node. With cubics alone the nodes therefore sit at 0, 3, 6 and so on, and edits
 * have to keep that pattern. TwoCubics builds the same curve afresh on each call, so a test can
 * change one copy and compare it with another.
 */
#include <gtest/gtest.h>

#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DDblCurve.h"

namespace {

constexpr WORD kSmart = V2DCurve::Smart;

// (0, 0) to (0.5, 0.5) to (1, 0), both segments cubic.
V2DDblCurve TwoCubics()
{
    V2DDblCurve curve;
    curve.StartCurve({0, 0});
    curve.AddCubic({0.1, 0.1}, {0.4, 0.4}, {0.5, 0.5}, kSmart, kSmart);
    curve.AddCubic({0.6, 0.4}, {0.9, 0.1}, {1, 0}, kSmart, V2DCurve::Sharp);
    return curve;
}

} // namespace

TEST(V2DDblCurveEditTest, NodesAndTheirNeighbours)
{
    const V2DDblCurve curve = TwoCubics();
    ASSERT_EQ(curve.GetPointCount(), 7);
    const bool nodes[7] = {true, false, false, true, false, false, true};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(curve.IsOnCurve(i), nodes[i]) << i;
    // One past the end answers false, and a search that runs off either end gives -1.
    EXPECT_FALSE(curve.IsOnCurve(7));
    EXPECT_EQ(curve.GetNextOnCurvePoint(0), 3);
    EXPECT_EQ(curve.GetNextOnCurvePoint(3), 6);
    EXPECT_EQ(curve.GetNextOnCurvePoint(6), -1);
    EXPECT_EQ(curve.GetPrevOnCurvePoint(6), 3);
    EXPECT_EQ(curve.GetPrevOnCurvePoint(2), 0);
    EXPECT_EQ(curve.GetPrevOnCurvePoint(0), -1);
    V2DDblCurve empty;
    // A cubic needs a node to start from, so adding one before StartCurve is refused.
    EXPECT_FALSE(empty.AddCubic({0, 0}, {0, 0}, {1, 1}, kSmart, kSmart));
}

// A node inserted into a cubic splits it into two; removing it joins them
// again with the outer controls kept.
TEST(V2DDblCurveEditTest, InsertAndRemoveANode)
{
    V2DDblCurve curve = TwoCubics();
    const V2DDblPoint p{0.25, 0.25};
    EXPECT_EQ(curve.InsertCubic(1, p, p, p, kSmart, kSmart), -1) << "a control starts no segment";
    EXPECT_EQ(curve.InsertCubic(6, p, p, p, kSmart, kSmart), -1) << "the last node starts none";
    // Three points go in after the first control, so 7 become 10: the old controls end up at 1 and
    // 5, with the new node at 3 between its own controls at 2 and 4.
    const int node = curve.InsertCubic(0, p, p, p, kSmart, kSmart);
    ASSERT_EQ(node, 3);
    ASSERT_EQ(curve.GetPointCount(), 10);
    EXPECT_TRUE(curve.IsOnCurve(3));
    EXPECT_EQ(V2DCurve::GetKind(curve.GetType(2)), V2DCurve::SecondControl);
    EXPECT_EQ(V2DCurve::GetKind(curve.GetType(4)), V2DCurve::FirstControl);
    EXPECT_EQ(curve.GetPoint(1), (V2DDblPoint{0.1, 0.1}));
    EXPECT_EQ(curve.GetPoint(5), (V2DDblPoint{0.4, 0.4}));

    EXPECT_FALSE(curve.RemoveOnCurvePoint(0)) << "an end stays";
    EXPECT_FALSE(curve.RemoveOnCurvePoint(9));
    EXPECT_FALSE(curve.RemoveOnCurvePoint(4)) << "a control is no node";
    // Takes out 2, 3 and 4 together, which brings the old controls side by side again.
    ASSERT_TRUE(curve.RemoveOnCurvePoint(3));
    EXPECT_EQ(curve, TwoCubics());
}

// Smart controls follow the direction through their node; others stay.
TEST(V2DDblCurveEditTest, SmartControlsAreReplaced)
{
    V2DDblCurve curve;
    curve.StartCurve({0, 0});
    // Both controls start well off the diagonal, so leaving them unmoved would fail the checks
    // below.
    curve.AddCubic({0.5, 0.9}, {0.5, 0.9}, {1, 1}, kSmart, V2DCurve::Sharp);
    curve.AddCubic({0.3, 0.3}, {0.7, 0.7}, {2, 2}, V2DCurve::Sharp, V2DCurve::Sharp);
    curve.UpdateSmartPoints(true);
    // A third of the chord from each end of the straight diagonal.
    EXPECT_NEAR(curve.GetPoint(1).x, 1.0 / 3, 1e-5);
    EXPECT_NEAR(curve.GetPoint(1).y, 1.0 / 3, 1e-5);
    EXPECT_NEAR(curve.GetPoint(2).x, 2.0 / 3, 1e-5);
    EXPECT_EQ(curve.GetPoint(4), (V2DDblPoint{0.3, 0.3})) << "a sharp control is left alone";
}
