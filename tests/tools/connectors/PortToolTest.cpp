/*
 * Covers adding, moving and deleting an object's custom connection points with the port tool. The
 * fixture selects the first of two rectangles before it asks for the tool, because the tool takes
 * its object from the selection. The tests then click, drag or press Delete, and check the custom
 * points, which are counted apart from the object's own, against the growth of the undo stack.
 */
#include "tools/curve/CurveToolFixture.h"

#include "model/connect/Link.h"
#include "model/connect/Port.h"
#include "tools/connectors/PortTool.h"

namespace {

// A rectangle selected when the tool comes, and another beside it.
class PortToolTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        CurveToolTest::SetUp();
        first = AddCurve(Rect(At(-100, -20), At(-20, 40)));
        second = AddCurve(Rect(At(40, -20), At(100, 40)));
        Select(first);
        tool = dynamic_cast<PortTool*>(Use("PortTool"));
        ASSERT_NE(tool, nullptr);
        steps = Stack().UndoSize();
    }
    static V2DCurve Rect(const CPoint& topLeft, const CPoint& bottomRight)
    {
        V2DCurve curve;
        curve.AddRect(CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y));
        return curve;
    }
    // There is no check for a missing port, so the callers assert the count first.
    CPoint UserPortAt(DrawObject* object, int index) { return object->GetUserPort(index)->GetPosition(); }

    PolyCurveObject* first = nullptr;
    PolyCurveObject* second = nullptr;
    PortTool* tool = nullptr;
    int steps = 0;
};

TEST_F(PortToolTest, TheToolShowsTheSelectedObjectAndGivesItBackWhenItGoes)
{
    EXPECT_EQ(tool->GetObject(), first);
    // While the tool holds the object, the view's selection is empty; switching to another tool
    // selects the object again.
    EXPECT_TRUE(harness.View().GetSelection()->IsEmpty());
    Use("SelectTool");
    EXPECT_EQ(harness.View().GetSelection()->GetSingleObject(), first);
}

TEST_F(PortToolTest, AClickAddsAPointAndTheSamePressDragsItInTwoSteps)
{
    // The press lands inside the rectangle, off its corners, and adds the point as one step; the
    // move is a second step. One undo therefore returns the point to the press position, and
    // another removes it.
    Drag(At(-60, 10), At(-50, 20));
    ASSERT_EQ(first->GetUserPortCount(), 1);
    EXPECT_EQ(UserPortAt(first, 0), At(-50, 20));
    EXPECT_EQ(Stack().UndoSize(), steps + 2);
    ASSERT_TRUE(Stack().Undo());
    ASSERT_EQ(first->GetUserPortCount(), 1);
    EXPECT_EQ(UserPortAt(first, 0), At(-60, 10));
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(first->GetUserPortCount(), 0);
}

TEST_F(PortToolTest, OwnPointsShowTheirCursorAndDoNotMove)
{
    // The top left corner is one of the rectangle's own points.
    Hover(At(-100, -20));
    EXPECT_EQ(tool->GetDragState(), PortTool::kOverOwnPort);
    EXPECT_EQ(tool->GetCursorId(), PortTool::kOwnPortCursor);
    // A drag starting on an own point must not fall back to adding a custom point there, so the
    // count and the undo size are checked too.
    Drag(At(-100, -20), At(-90, -10));
    EXPECT_EQ(first->GetPort(0)->GetPosition(), At(-100, -20));
    EXPECT_EQ(first->GetUserPortCount(), 0);
    EXPECT_EQ(Stack().UndoSize(), steps);
}

TEST_F(PortToolTest, ACustomPointIsDraggedToMoveItInOneStep)
{
    QuickClick(At(-60, 10));
    ASSERT_EQ(first->GetUserPortCount(), 1);
    // Taken after the point was added, so only the move is counted.
    const int afterAdd = Stack().UndoSize();
    Hover(At(-60, 10));
    EXPECT_EQ(tool->GetDragState(), PortTool::kOverCustomPort);
    EXPECT_EQ(tool->GetCursorId(), PortTool::kCustomPortCursor);
    Drag(At(-60, 10), At(-40, 0));
    EXPECT_EQ(UserPortAt(first, 0), At(-40, 0));
    EXPECT_EQ(Stack().UndoSize(), afterAdd + 1);
    EXPECT_EQ(LastStep(), CString(u"Move Connection Point"));
}

TEST_F(PortToolTest, ClickingAnotherObjectShowsItsPoints)
{
    // The click falls inside the second rectangle, but it only switches the tool to that object:
    // neither rectangle gains a point.
    QuickClick(At(70, 10));
    EXPECT_EQ(tool->GetObject(), second);
    EXPECT_EQ(first->GetUserPortCount(), 0);
    EXPECT_EQ(second->GetUserPortCount(), 0);
    EXPECT_EQ(Stack().UndoSize(), steps);
}

TEST_F(PortToolTest, DeleteRemovesTheSelectedPointUnlessALinkUsesIt)
{
    QuickClick(At(-60, 10));
    ASSERT_EQ(first->GetUserPortCount(), 1);
    Port* port = first->GetUserPort(0);
    // The link takes the index that FindPort returns, not the 0 used among the custom points.
    const int index = first->FindPort(port);
    // A link on the point keeps it.
    first->AddLink(new Link(first, index, second, 0, At(-60, 10)));
    const int before = Stack().UndoSize();
    Key(Qt::Key_Delete);
    EXPECT_EQ(first->GetUserPortCount(), 1);
    first->DeleteLinks();
    // Nothing is clicked between the two key presses, so the refused deletion must have left the
    // point selected.
    Key(Qt::Key_Delete);
    EXPECT_EQ(first->GetUserPortCount(), 0);
    EXPECT_GT(Stack().UndoSize(), before);
}

} // namespace
