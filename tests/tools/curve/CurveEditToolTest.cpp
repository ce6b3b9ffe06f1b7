#include "CurveToolFixture.h"

#include "tools/curve/PolyCurveEditTool.h"

namespace {

class CurveEditTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        CurveToolTest::SetUp();
        // A bent line of three nodes, well apart on the screen.
        line = AddCurve(Polyline({At(-80, 0), At(0, 0), At(80, -40)}));
        Select(line);
        tool = dynamic_cast<PolyCurveEditTool*>(Use("PolyCurveEditTool"));
        ASSERT_NE(tool, nullptr);
        before = Bytes();
        steps = Stack().UndoSize();
    }
    const V2DCurve& Curve(int index = 0) { return line->GetSubCurve(index); }

    PolyCurveObject* line = nullptr;
    PolyCurveEditTool* tool = nullptr;
    QByteArray before;
    int steps = 0;
};

TEST_F(CurveEditTest, DraggingANodeIsOneStepAndEscLeavesTheCurve)
{
    Drag(At(0, 0), At(10, 30));
    EXPECT_EQ(Curve().GetPoint(1), At(10, 30));
    ExpectOneStep(before, steps, 1659);

    // Esc in the middle of a drag puts everything back.
    const QByteArray moved = Bytes();
    const int now = Stack().UndoSize();
    Drag(At(10, 30), At(40, 60), Qt::NoModifier, false);
    Key(Qt::Key_Escape);
    Release(At(40, 60));
    ExpectNoStep(moved, now);
}

TEST_F(CurveEditTest, SeveralSelectedNodesMoveTogetherAndEscRestoresThemAll)
{
    QuickClick(At(-80, 0));
    QuickClick(At(0, 0), Qt::ShiftModifier);
    ASSERT_EQ(tool->GetNodeSelection().size(), 2u);
    Modifiers(Qt::NoModifier);
    Drag(At(0, 0), At(0, 20), Qt::NoModifier, false);
    Key(Qt::Key_Escape);
    Release(At(0, 20));
    ExpectNoStep(before, steps);

    Drag(At(0, 0), At(0, 20));
    EXPECT_EQ(Curve().GetPoint(0), At(-80, 20));
    EXPECT_EQ(Curve().GetPoint(1), At(0, 20));
    EXPECT_EQ(Curve().GetPoint(2), At(80, -40));
    ExpectOneStep(before, steps, 1659);
}

TEST_F(CurveEditTest, ANodeClickOnlySelects)
{
    QuickClick(At(80, -40));
    ASSERT_EQ(tool->GetNodeSelection().size(), 1u);
    EXPECT_EQ(tool->GetNodeSelection().front().node, 2);
    ExpectNoStep(before, steps);
}

TEST_F(CurveEditTest, AStraightSegmentDraggedBecomesACurve)
{
    Drag(At(-40, 0), At(-40, 30));
    ASSERT_EQ(Curve().GetPointCount(), 5);
    EXPECT_EQ(V2DCurve::GetKind(Curve().GetType(1)), V2DCurve::FirstControl);
    EXPECT_EQ(Curve().GetType(1) & V2DCurve::SmoothMask, V2DCurve::Sharp);
    // The point pressed follows the pointer: the bulge is below the chord.
    EXPECT_GT(Curve().GetBBox().bottom, At(0, 15).y);
    ExpectOneStep(before, steps, 1658);
}

TEST_F(CurveEditTest, DoubleClicksInsertOnASegmentAndDeleteOnANode)
{
    harness.DoubleClick(Paper(At(-40, 0)));
    harness.Settle();
    ASSERT_EQ(Curve().GetOnCurveCount(), 4);
    ExpectOneStep(before, steps, 1625);

    const QByteArray inserted = Bytes();
    const int now = Stack().UndoSize();
    Hover(At(80, -40));
    harness.DoubleClick(Paper(At(80, -40)));
    harness.Settle();
    EXPECT_EQ(Curve().GetOnCurveCount(), 3);
    ExpectOneStep(inserted, now, 1569);
}

TEST_F(CurveEditTest, DeletingTwoNodesDeletesExactlyThoseTwo)
{
    // Five nodes; the first deletion shifts the second's index.
    auto* five = AddCurve(Polyline({At(-100, 0), At(-50, 20), At(0, 0), At(50, 20), At(100, 0)}));
    Select(five);
    Use("PolyCurveEditTool");
    tool = dynamic_cast<PolyCurveEditTool*>(harness.CurrentTool());
    const QByteArray start = Bytes();
    const int now = Stack().UndoSize();
    QuickClick(At(-50, 20));
    QuickClick(At(50, 20), Qt::ShiftModifier);
    Modifiers(Qt::NoModifier);
    Key(Qt::Key_Delete);
    const V2DCurve& left = five->GetSubCurve(0);
    ASSERT_EQ(left.GetPointCount(), 3);
    EXPECT_EQ(left.GetPoint(0), At(-100, 0));
    EXPECT_EQ(left.GetPoint(1), At(0, 0));
    EXPECT_EQ(left.GetPoint(2), At(100, 0));
    ExpectOneStep(start, now, 1569);
}

TEST_F(CurveEditTest, DeletingDownToNothingDeletesTheObject)
{
    QuickClick(At(0, 0));
    Key(Qt::Key_Delete);
    // Two nodes left: a curve of two nodes goes whole with the next one.
    QuickClick(At(80, -40));
    const QByteArray two = Bytes();
    const int now = Stack().UndoSize();
    Key(Qt::Key_Delete);
    EXPECT_EQ(line->GetParent(), nullptr);
    EXPECT_EQ(Stack().UndoSize(), now + 1);
    EXPECT_EQ(LastStep(), CString(u"Delete"));
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(Bytes(), two);
}

TEST_F(CurveEditTest, EscClearsTheNodesThenLeavesTheTool)
{
    QuickClick(At(0, 0));
    ASSERT_FALSE(tool->GetNodeSelection().empty());
    Key(Qt::Key_Escape);
    EXPECT_TRUE(tool->GetNodeSelection().empty());
    EXPECT_EQ(harness.CurrentTool(), tool);
    Key(Qt::Key_Escape);
    EXPECT_NE(harness.CurrentTool(), tool);
    ExpectNoStep(before, steps);
}

} // namespace
