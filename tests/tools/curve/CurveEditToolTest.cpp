/*
 * Drives PolyCurveEditTool with clicks, drags, double-clicks and keys, mainly on a bent line of
 * three nodes, and checks the resulting points, node selection and undo steps. SetUp stores the
 * document bytes and the undo count, and the step checks compare against these or against a later
 * pair. ExpectOneStep undoes and redoes the step, so the edit is in place again when it returns. A
 * step check after a further edit therefore needs fresh bytes and a fresh count.
 */
#include "CurveToolFixture.h"

#include <cmath>
#include <functional>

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
        // Taken last in SetUp, after the line is added and selected, so that only what the test
        // itself does counts as a change.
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
    // The button stays down, so Esc arrives during the drag; the release that follows must not
    // record a step either.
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

    // The cancelled drag must leave both nodes selected: only the middle node is grabbed here, yet
    // node 0 moves by the same 20 pixels, from (-80, 0) to (-80, 20), while the unselected node 2
    // stays.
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
    // A cubic segment stores two control points between its nodes, so one converted segment turns
    // three points into five, and index 1, once the middle node, is now the first control.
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

    // A line of two points: no segment to hover over, one to double-click.
    auto* two = AddCurve(Polyline({At(-80, 60), At(80, 60)}));
    Select(two);
    tool = dynamic_cast<PolyCurveEditTool*>(Use("PolyCurveEditTool"));
    Hover(At(0, 60));
    EXPECT_EQ(tool->GetHitKind(), PolyCurveEditor::HitNothing);
    harness.DoubleClick(Paper(At(0, 60)));
    harness.Settle();
    ASSERT_EQ(two->GetSubCurve(0).GetOnCurveCount(), 3);
    EXPECT_EQ(two->GetSubCurve(0).GetPoint(1), At(0, 60));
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
    // The clicked nodes have indexes 1 and 3. Once node 1 is gone, (50, 20) sits at index 2 and
    // index 3 is (100, 0), so deleting by the old index would take the end node.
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
    // The object is taken out of its layer, not destroyed: line can still be read here, and Undo
    // brings the same stored bytes back.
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
    // With no node selected any more, the same key now gives up the tool; neither press may add an
    // undo step or alter the document.
    Key(Qt::Key_Escape);
    EXPECT_NE(harness.CurrentTool(), tool);
    ExpectNoStep(before, steps);
}

} // namespace

namespace {

// Each row: what is dragged, with which modifier, and what it leaves.
TEST_F(CurveEditTest, DragsByTargetAndModifier)
{
    struct Row
    {
        const char* what;
        CPoint from;
        CPoint to;
        Qt::KeyboardModifiers modifiers;
        UINT description;
        std::function<void(const V2DCurve&)> check;
    };
    // The Shift rows project onto a line through the node's old place: (30, 5) drops to (30, 0) on
    // the level line to node 0, and (3, 40) moves to (0, 40) on the vertical.
    const Row rows[] = {
        {"a node", At(0, 0), At(10, 30), Qt::NoModifier, 1659,
         [this](const V2DCurve& c) { EXPECT_EQ(c.GetPoint(1), At(10, 30)); }},
        {"a node with Shift lands on the line to a neighbour", At(0, 0), At(30, 5), Qt::ShiftModifier, 1659,
         [this](const V2DCurve& c) { EXPECT_EQ(c.GetPoint(1), At(30, 0)); }},
        {"a node with Shift lands on the vertical", At(0, 0), At(3, 40), Qt::ShiftModifier, 1659,
         [this](const V2DCurve& c) { EXPECT_EQ(c.GetPoint(1), At(0, 40)); }},
        {"a straight segment", At(-40, 0), At(-40, 30), Qt::NoModifier, 1658,
         [](const V2DCurve& c) { EXPECT_EQ(c.GetPointCount(), 5); }},
        {"the end node onto its own start closes", At(80, -40), At(-80, 0), Qt::NoModifier, 1659,
         [](const V2DCurve& c) {
             EXPECT_TRUE(c.IsClosed());
             EXPECT_EQ(c.GetPoint(0), c.GetPoint(c.GetPointCount() - 1));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QByteArray start = Bytes();
        const int now = Stack().UndoSize();
        // Esc during the drag leaves everything as it was.
        Drag(row.from, row.to, row.modifiers, false);
        Key(Qt::Key_Escape);
        Release(row.to);
        Modifiers(Qt::NoModifier);
        ExpectNoStep(start, now);
        Drag(row.from, row.to, row.modifiers);
        Modifiers(Qt::NoModifier);
        row.check(Curve());
        ExpectOneStep(start, now, row.description);
        ASSERT_TRUE(Stack().Undo());
        // Undo brings back the curve, but the next row also needs an empty node selection, since
        // selected nodes move together and one left over would travel with the next node dragged.
        tool->ClearNodeSelection();
    }
}

TEST_F(CurveEditTest, ShiftOnASegmentDragsIn15DegreeSteps)
{
    // Held, since the drag points are read before the release. The pointer has gone 30 right and
    // 32 down, about 46.8 degrees, and the nearest multiple of 15 is 45.
    Drag(At(-40, 0), At(-10, 32), Qt::ShiftModifier, false);
    const CPoint drag = tool->GetDragPoint();
    const CPoint press = tool->GetDragStart();
    const double angle = std::atan2(double(drag.y - press.y), double(drag.x - press.x)) * 180 / 3.14159265358979;
    EXPECT_NEAR(angle, 45, 0.5);
    Release(At(-10, 32));
    Modifiers(Qt::NoModifier);
}

TEST_F(CurveEditTest, ADraggedSmartControlTurnsSharpAtAnEndAndSmoothInside)
{
    V2DCurve smart;
    smart.StartCurve(At(-90, 40), V2DCurve::Smart);
    smart.AddCubic(At(-60, 10), At(-30, 10), At(0, 40), V2DCurve::Smart, V2DCurve::Smart);
    smart.AddCubic(At(30, 70), At(60, 70), At(90, 40), V2DCurve::Smart, V2DCurve::Smart);
    smart.UpdateSmartPoints(true);
    auto* object = AddCurve(smart);
    Select(object);
    tool = dynamic_cast<PolyCurveEditTool*>(Use("PolyCurveEditTool"));
    struct Row
    {
        const char* what;
        CPoint node;
        int control;
        WORD expected;
    };
    // Points 0, 3 and 6 are the nodes. Control 1 belongs to the start node, which has a segment on
    // one side only; control 2 leads into node 3, which has one on both sides.
    const Row rows[] = {
        {"at the end node", At(-90, 40), 1, V2DCurve::Sharp},
        {"at an inner node", At(0, 40), 2, V2DCurve::Smooth},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QuickClick(row.node);
        // Read back from the curve, because UpdateSmartPoints may have moved the controls from the
        // coordinates given above.
        const CPoint control = object->GetSubCurve(0).GetPoint(row.control);
        Drag(control, CPoint(control.x + 10 * px, control.y - 15 * px));
        EXPECT_EQ(object->GetSubCurve(0).GetType(row.control) & V2DCurve::SmoothMask, row.expected);
        EXPECT_EQ(LastStep(), LoadResString(1659));
        Stack().Undo();
    }
}

} // namespace
