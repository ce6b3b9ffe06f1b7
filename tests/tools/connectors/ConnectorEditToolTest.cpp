#include "tools/curve/CurveToolFixture.h"

#include "model/connect/Link.h"
#include "model/shapes/ConnectorObject.h"
#include "tools/connectors/ConnectorEditTool.h"

namespace {

// Three rectangles and a straight connector from the first's top right
// corner to the second's top left corner, both ends attached.
class ConnectorEditToolTest : public CurveToolTest
{
public:
    void SetUp() override
    {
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
        harness.Hold(300);
        harness.Settle();
        connector->GetBBox(true);
        Join(0, first, 1, At(-60, -20));
        Join(1, second, 0, At(60, -20));
        Select(connector);
        tool = dynamic_cast<ConnectorEditTool*>(harness.CurrentTool());
        ASSERT_NE(tool, nullptr);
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
        connector->AddLink(new Link(connector, end, object, port, point));
        object->AddLink(new Link(object, port, connector, end, point));
    }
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
    EXPECT_EQ(tool->GetPressedEnd(), 1);
}

TEST_F(ConnectorEditToolTest, DraggingAnEndOntoAnotherPortIsOneStepThatUndoesToTheOldAttachment)
{
    Drag(At(60, -20), At(60, 60));
    ASSERT_NE(EndLink(), nullptr);
    EXPECT_EQ(EndLink()->GetOtherObject(), third);
    EXPECT_EQ(connector->GetEndPoint(), At(60, 60));
    EXPECT_EQ(second->GetLinkCount(), 0);
    EXPECT_EQ(third->GetLinkCount(), 1);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);

    ASSERT_TRUE(Stack().Undo());
    ASSERT_NE(EndLink(), nullptr);
    EXPECT_EQ(EndLink()->GetOtherObject(), second);
    EXPECT_EQ(connector->GetEndPoint(), At(60, -20));
    EXPECT_EQ(third->GetLinkCount(), 0);
    EXPECT_EQ(second->GetLinkCount(), 1);
}

TEST_F(ConnectorEditToolTest, EscapeDuringAnEndDragRestoresTheAttachment)
{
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
    EXPECT_EQ(second->GetLink(0)->GetOtherPort(), 0);
}

} // namespace
