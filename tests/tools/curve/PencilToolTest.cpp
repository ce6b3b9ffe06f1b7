/*
 * Tests FreehandTool with simulated strokes: a free stroke becomes a new selected curve, one that
 * comes back to its start is closed, and one begun on an end of the selected open curve lengthens
 * that curve. PencilTest clears the selection before it chooses the tool, so a stroke starts a new
 * line unless the test selects a curve first. Results are read from the curve itself, the
 * selection and the undo stack.
 */
#include "CurveToolFixture.h"

#include <cmath>

#include "tools/curve/FreehandTool.h"

namespace {

class PencilTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        CurveToolTest::SetUp();
        harness.View().ClearSelection(false);
        pencil = dynamic_cast<FreehandTool*>(Use("FreehandTool"));
        ASSERT_NE(pencil, nullptr);
        before = Bytes();
        steps = Stack().UndoSize();
    }
    // An arc of a circle round the middle, from one angle to another.
    std::vector<CPoint> Arc(double from, double to, double radius, int count = 24)
    {
        // Both angles are included, so count steps give count + 1 points, 25 by default. As y
        // grows downwards, rising angles run from the right through the bottom to the left.
        std::vector<CPoint> points;
        for (int i = 0; i <= count; ++i) {
            const double a = from + (to - from) * i / count;
            points.push_back(At(radius * std::cos(a), radius * std::sin(a)));
        }
        return points;
    }
    PolyCurveObject* Selected()
    {
        return dynamic_cast<PolyCurveObject*>(harness.View().GetSelection()->GetSingleObject());
    }

    FreehandTool* pencil = nullptr;
    QByteArray before;
    int steps = 0;
};

TEST_F(PencilTest, AStrokeBecomesOneSelectedLine)
{
    Stroke(Arc(0, 3.0, 60));
    PolyCurveObject* line = Selected();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->GetSubCurveCount(), 1);
    EXPECT_FALSE(line->GetSubCurve(0).IsClosed());
    // The fitted curve stays within a few pixels of the stroke's ends.
    V2DLtGeneral toSpread = line->GetWorldTransform();
    // The box is taken through the object's transform, so that it can be compared with the spread
    // points of the stroke.
    const CRect box = line->GetSubCurve(0).GetBBox(&toSpread);
    EXPECT_NEAR(box.right, At(60, 0).x, 3 * px);
    EXPECT_NEAR(box.bottom, At(0, 60).y, 3 * px);
    EXPECT_EQ(harness.CurrentTool(), pencil);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(Bytes(), before);
}

TEST_F(PencilTest, AStrokeEndingNearItsStartCloses)
{
    std::vector<CPoint> loop = Arc(0, 6.1, 60);
    // The arc stops at about (59, -11); this last point is a little over 2 from the start at (60,
    // 0), near enough to close.
    loop.push_back(At(61, 2));
    Stroke(loop);
    PolyCurveObject* shape = Selected();
    ASSERT_NE(shape, nullptr);
    const V2DCurve& curve = shape->GetSubCurve(0);
    EXPECT_TRUE(curve.IsClosed());
    // A closed curve repeats its first point as its last.
    EXPECT_EQ(curve.GetPoint(0), curve.GetPoint(curve.GetPointCount() - 1));
}

TEST_F(PencilTest, AClickCreatesNothing)
{
    QuickClick(At(0, 0));
    ExpectNoStep(before, steps);
}

TEST_F(PencilTest, ExtendingEitherEndIsOneEditCurveStep)
{
    for (const bool atEnd : {true, false}) {
        SCOPED_TRACE(atEnd ? "from the end" : "from the start");
        harness.View().ClearSelection(false);
        auto* line = AddCurve(Polyline({At(-60, 20), At(0, 20)}));
        Select(line);
        Use("FreehandTool");
        const QByteArray start = Bytes();
        const int now = Stack().UndoSize();
        const CPoint from = atEnd ? At(0, 20) : At(-60, 20);
        Hover(from);
        EXPECT_EQ(pencil->GetDragState(), FreehandTool::kOverEnd);
        // Eleven points lead away from the line, to 40 pixels outwards and 30 up, so the stroke
        // does not come near the other end and close.
        std::vector<CPoint> stroke;
        for (int i = 0; i <= 10; ++i)
            stroke.push_back(CPoint(from.x + (atEnd ? 1 : -1) * i * 4 * px, from.y - i * 3 * px));
        Stroke(stroke);
        EXPECT_EQ(Selected(), line);
        EXPECT_GT(line->GetSubCurve(0).GetOnCurveCount(), 2);
        EXPECT_FALSE(line->GetSubCurve(0).IsClosed());
        ExpectOneStep(start, now, 2287);
    }
}

TEST_F(PencilTest, ExtendingOntoTheOtherEndCloses)
{
    auto* line = AddCurve(Polyline({At(-60, 0), At(0, -40), At(60, 0)}));
    Select(line);
    Use("FreehandTool");
    const QByteArray start = Bytes();
    const int now = Stack().UndoSize();
    // The arc starts at (60, 0), the curve's last node, and runs below it to (-60, 0), its first.
    std::vector<CPoint> back = Arc(0, 3.14159, 60);
    Stroke(back);
    const V2DCurve& curve = line->GetSubCurve(0);
    EXPECT_TRUE(curve.IsClosed());
    EXPECT_EQ(curve.GetPoint(0), curve.GetPoint(curve.GetPointCount() - 1));
    ExpectOneStep(start, now, 2287);
}

TEST_F(PencilTest, AClosedCurveHasNoEndBoxes)
{
    auto* shape = AddCurve(Polyline({At(-60, 0), At(0, -40), At(60, 0)}, true));
    // A copy, so that the last check compares the curve with what it was before the stroke.
    const V2DCurve kept = shape->GetSubCurve(0);
    Select(shape);
    Use("FreehandTool");
    Hover(At(-60, 0));
    EXPECT_NE(pencil->GetDragState(), FreehandTool::kOverEnd);
    // A press there starts a new line instead.
    Stroke({At(-60, 0), At(-40, 10), At(-20, 30), At(0, 40)});
    EXPECT_NE(Selected(), shape);
    EXPECT_EQ(shape->GetSubCurve(0), kept);
}

} // namespace
