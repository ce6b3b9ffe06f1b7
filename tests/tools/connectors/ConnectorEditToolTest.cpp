/*
 * Checks the editing of a connector attached to two rectangles: dragging an end to another port,
 * pushing an inner segment, moving the whole line, reversing it and copying it with its objects.
 * Selecting the connector in the fixture brings up the tool, and the tests then work through the
 * mouse and key helpers of CurveToolTest. An attachment is a pair of links, one held by the
 * connector and one by the object, so tests look at both sides. They also compare the undo stack's
 * size, since an edit must be one step and a drag ended by Escape none.
 */
#include "tools/curve/CurveToolFixture.h"

#include "model/connect/Link.h"
#include "model/shapes/ConnectorObject.h"
#include "tools/connectors/ConnectorEditTool.h"
#include "platform/mfc/CCmdTarget.h"

namespace {

// Three rectangles and a straight connector from the first's top right
// corner to the second's top left corner, both ends attached.
class ConnectorEditToolTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        // The base goes first, because it sets up the harness, layer and helpers used below.
        CurveToolTest::SetUp();
        first = AddCurve(Rect(At(-100, -20), At(-60, 20)));
        second = AddCurve(Rect(At(60, -20), At(100, 20)));
        third = AddCurve(Rect(At(60, 60), At(100, 100)));
        connector = new ConnectorObject;
        V2DCurve line;
        line.StartCurve(At(-60, -20));
        line.AddLine(At(60, -20));
        connector->SetCurve(line);
        layer->AppendChild(connector);
        connector->InvalidateBounds(250);
        // Lets timers due in this time run and their results settle before the links are made.
        harness.Hold(300);
        harness.Settle();
        connector->GetBBox(true);
        // End 0 is the connector's start and end 1 its end; ports 1 and 0 are the rectangles' top
        // right and top left corners.
        Join(0, first, 1, At(-60, -20));
        Join(1, second, 0, At(60, -20));
        Select(connector);
        // The tool is whatever the selection made current, so the cast fails if a connector is
        // given some other tool.
        tool = dynamic_cast<ConnectorEditTool*>(harness.CurrentTool());
        ASSERT_NE(tool, nullptr);
        // Counted last, so steps added by the setting up are left out of the tests' sums.
        steps = Stack().UndoSize();
    }
    static V2DCurve Rect(const CPoint& topLeft, const CPoint& bottomRight)
    {
        V2DCurve curve;
        curve.AddRect(CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y));
        return curve;
    }
    void Join(int end, DrawObject* object, int port, const CPoint& point)
    {
        // The two links mirror each other: each names its owner first and the other side second.
        // With only one of them, the link counts of connector and object would disagree.
        connector->AddLink(new Link(connector, end, object, port, point));
        object->AddLink(new Link(object, port, connector, end, point));
    }
    // Null when the end is attached to nothing, so tests assert it before following it.
    const Link* EndLink() const { return connector->GetEndLink(); }

    PolyCurveObject* first = nullptr;
    PolyCurveObject* second = nullptr;
    PolyCurveObject* third = nullptr;
    ConnectorObject* connector = nullptr;
    ConnectorEditTool* tool = nullptr;
    int steps = 0;
};

TEST_F(ConnectorEditToolTest, ASelectedConnectorIsEditedWithItsOwnToolAndStatus)
{
    CString text;
    ASSERT_TRUE(tool->GetStatusText(text));
    EXPECT_EQ(text, LoadResString(ConnectorEditTool::kStraightStatus));
    Hover(At(60, -20));
    EXPECT_EQ(tool->GetDragState(), ConnectorEditTool::kEndDrag);
    // The end is already known while the pointer only hovers; nothing has been pressed.
    EXPECT_EQ(tool->GetPressedEnd(), 1);
}

TEST_F(ConnectorEditToolTest, DraggingAnEndOntoAnotherPortIsOneStepThatUndoesToTheOldAttachment)
{
    // Goes from the second rectangle's top left corner to the third's, which is a port as well.
    Drag(At(60, -20), At(60, 60));
    ASSERT_NE(EndLink(), nullptr);
    EXPECT_EQ(EndLink()->GetOtherObject(), third);
    EXPECT_EQ(connector->GetEndPoint(), At(60, 60));
    // The old object must lose its link when the new one gains its own, or it would still count a
    // connector that has left.
    EXPECT_EQ(second->GetLinkCount(), 0);
    EXPECT_EQ(third->GetLinkCount(), 1);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);

    ASSERT_TRUE(Stack().Undo());
    ASSERT_NE(EndLink(), nullptr);
    // Undo has to bring back the link as well as the point, on the connector and on both
    // rectangles.
    EXPECT_EQ(EndLink()->GetOtherObject(), second);
    EXPECT_EQ(connector->GetEndPoint(), At(60, -20));
    EXPECT_EQ(third->GetLinkCount(), 0);
    EXPECT_EQ(second->GetLinkCount(), 1);
}

TEST_F(ConnectorEditToolTest, EscapeDuringAnEndDragRestoresTheAttachment)
{
    // The button is still down over the new port when Escape comes, so a link made early would
    // show here.
    Drag(At(60, -20), At(60, 60), Qt::NoModifier, false);
    Key(Qt::Key_Escape);
    ASSERT_NE(EndLink(), nullptr);
    EXPECT_EQ(EndLink()->GetOtherObject(), second);
    EXPECT_EQ(second->GetLinkCount(), 1);
    EXPECT_EQ(connector->GetEndPoint(), At(60, -20));
    EXPECT_EQ(Stack().UndoSize(), steps);
}

TEST_F(ConnectorEditToolTest, ReverseCurvesSwapsTheStartAndEndLinks)
{
    EXPECT_TRUE(tool->OnCmdMsg(34129, CN_COMMAND, nullptr, nullptr));
    harness.Settle();
    ASSERT_NE(connector->GetStartLink(), nullptr);
    ASSERT_NE(connector->GetEndLink(), nullptr);
    EXPECT_EQ(connector->GetStartLink()->GetOtherObject(), second);
    EXPECT_EQ(connector->GetEndLink()->GetOtherObject(), first);
    EXPECT_EQ(connector->GetStartPoint(), At(60, -20));
    EXPECT_EQ(connector->GetEndPoint(), At(-60, -20));
    ASSERT_EQ(second->GetLinkCount(), 1);
    // Seen from the rectangle, the other port is the connector's end number. It was 1 and must now
    // be 0, as the connector starts here.
    EXPECT_EQ(second->GetLink(0)->GetOtherPort(), 0);
}

TEST_F(ConnectorEditToolTest, InnerSegmentHandlesShowTheirCursorsAndADragMovesOneSideways)
{
    // Four segments, of which the inner two have their middles at (0, 10) and (30, 40), where the
    // handles are hovered.
    connector->SetCurve(Polyline({At(-60, -20), At(0, -20), At(0, 40), At(60, 40), At(60, 60)}));
    connector->InvalidateBounds(250);
    harness.Hold(300);
    harness.Settle();
    // The vertical segment's handle moves it across, the horizontal one's
    // up and down.
    Hover(At(0, 10));
    EXPECT_EQ(tool->GetDragState(), ConnectorEditTool::kSegmentDrag);
    EXPECT_EQ(tool->GetSegmentCursor(tool->GetDragState()), 17004);
    Hover(At(30, 40));
    EXPECT_EQ(tool->GetDragState(), ConnectorEditTool::kSegmentDrag);
    EXPECT_EQ(tool->GetSegmentCursor(tool->GetDragState()), 17005);
    // Counted after the curve was replaced directly, so only the drag can add a step.
    const int before = Stack().UndoSize();
    Drag(At(0, 10), At(20, 30));
    EXPECT_EQ(Stack().UndoSize(), before + 1);
    const V2DCurve& moved = connector->GetSubCurve(0);
    // The drag goes 20 across and 20 down, but a vertical segment takes only the sideways part:
    // nodes 1 and 2 move from x 0 to 20 and keep their y.
    EXPECT_EQ(moved.GetPoint(1), At(20, -20));
    EXPECT_EQ(moved.GetPoint(2), At(20, 40));
    EXPECT_EQ(moved.GetPoint(0), At(-60, -20));
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
    // Escape during a segment drag leaves the shape.
    Drag(At(30, 40), At(30, 70), Qt::NoModifier, false);
    Key(Qt::Key_Escape);
    Release(At(30, 70));
    EXPECT_EQ(connector->GetSubCurve(0).GetPoint(2), At(20, 40));
    EXPECT_EQ(Stack().UndoSize(), before + 1);
}

TEST_F(ConnectorEditToolTest, MovingTheWholeConnectorLetsGoOfItsObjects)
{
    // A node in the middle gives the line a segment to press on.
    connector->SetCurve(Polyline({At(-60, -20), At(0, -20), At(60, -20)}));
    connector->InvalidateBounds(250);
    harness.Hold(300);
    harness.Settle();
    const int before = Stack().UndoSize();
    // Presses the middle of the first segment, away from both ends, so the whole line moves down
    // by 30.
    Drag(At(-30, -20), At(-30, 10));
    EXPECT_EQ(connector->GetLinkCount(), 0);
    // The rectangles must drop their links too, not just the connector.
    EXPECT_EQ(first->GetLinkCount(), 0);
    EXPECT_EQ(second->GetLinkCount(), 0);
    EXPECT_EQ(connector->GetStartPoint(), At(-60, 10));
    // One step gives the place and the links back.
    EXPECT_EQ(Stack().UndoSize(), before + 1);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(connector->GetStartPoint(), At(-60, -20));
    EXPECT_EQ(connector->GetLinkCount(), 2);
    EXPECT_EQ(first->GetLinkCount(), 1);
    // Escape during the move leaves it attached.
    Drag(At(-30, -20), At(-30, 10), Qt::NoModifier, false);
    Key(Qt::Key_Escape);
    // The late release after Escape must not complete the move.
    Release(At(-30, 10));
    EXPECT_EQ(connector->GetLinkCount(), 2);
    EXPECT_EQ(second->GetLinkCount(), 1);
    // Undo took the first move's step away, and the move ended by Escape added none.
    EXPECT_EQ(Stack().UndoSize(), before);
}

TEST_F(ConnectorEditToolTest, AStraightConnectorOfTwoNodesIsPressedOnItsLineToMoveIt)
{
    // The fixture's line has two nodes only: no segment the curve engine hits.
    const int before = Stack().UndoSize();
    Drag(At(0, -20), At(0, 10));
    EXPECT_EQ(connector->GetStartPoint(), At(-60, 10));
    EXPECT_EQ(connector->GetLinkCount(), 0);
    EXPECT_EQ(Stack().UndoSize(), before + 1);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(connector->GetStartPoint(), At(-60, -20));
    EXPECT_EQ(connector->GetLinkCount(), 2);
    // Off the line, a press moves nothing.
    Drag(At(0, 40), At(0, 70));
    EXPECT_EQ(connector->GetStartPoint(), At(-60, -20));
}

TEST_F(ConnectorEditToolTest, ACopiedConnectorIsPastedLinkedToTheCopiesOfItsObjects)
{
    Selection all(&harness.Document());
    // Both rectangles go along with the connector, so that there are copies for the pasted links
    // to point at.
    all.AddObject(first);
    all.AddObject(second);
    all.AddObject(connector);
    harness.UseTool(RUNTIME_CLASS(SelectTool));
    harness.View().SelectObjects(all, true, false);
    harness.Settle();
    // The standard MFC ids for Copy, here, and Paste, on the next line.
    ASSERT_TRUE(harness.View().OnCmdMsg(57634, CN_COMMAND));
    ASSERT_TRUE(harness.View().OnCmdMsg(57637, CN_COMMAND));
    harness.Hold(300);
    harness.Settle();
    // After pasting, the selection holds the new objects; the connector is found by type, so their
    // order does not matter.
    Selection* pasted = harness.View().GetSelection();
    ASSERT_EQ(pasted->GetCount(), 3);
    ConnectorObject* copy = nullptr;
    for (int i = 0; i < pasted->GetCount(); ++i)
        if (auto* found = dynamic_cast<ConnectorObject*>(pasted->GetAt(i)))
            copy = found;
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, connector);
    ASSERT_NE(copy->GetStartLink(), nullptr);
    ASSERT_NE(copy->GetEndLink(), nullptr);
    for (const Link* link : {copy->GetStartLink(), copy->GetEndLink()}) {
        // A link still leading to an original would tie the copy to the wrong object, so each end
        // must lead into the pasted set.
        EXPECT_TRUE(pasted->Contains(link->GetOtherObject()));
        EXPECT_NE(link->GetOtherObject(), first);
        EXPECT_NE(link->GetOtherObject(), second);
    }
    // The originals keep their own connector.
    EXPECT_EQ(EndLink()->GetOtherObject(), second);
}

} // namespace
