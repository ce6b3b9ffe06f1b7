/*
 * Covers two jobs of the connector tool: drawing a linked connector by dragging between ports, and
 * shifting the inner segments of an existing elbow route. The first fixture places two rectangles,
 * makes the tool current and records the undo size and child count, so a test can tell an
 * insertion from a drag that left nothing behind. The second fixture builds a connector from given
 * points and selects it before the tool is asked for, because the tool takes its connector from
 * the selection. Segment moves are checked on copies of the curve, without pointer input.
 */
#include "tools/curve/CurveToolFixture.h"

#include "model/GoldenImage.h"
#include "model/connect/Link.h"
#include "model/connect/Port.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/gdi/fills/CFill.h"
#include "model/shapes/ConnectorObject.h"
#include "tools/connectors/ConnectorTool.h"

namespace {

// Copies the points out in index order, so a whole route can be compared with one vector equality.
std::vector<CPoint> Points(const V2DCurve& curve)
{
    std::vector<CPoint> points;
    for (int i = 0; i < curve.GetPointCount(); ++i)
        points.push_back(curve.GetPoint(i));
    return points;
}

// Two rectangles side by side about the middle of the view; their corners
// are connection points (top left, top right, bottom right, bottom left).
class ConnectorToolTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        CurveToolTest::SetUp();
        left = AddCurve(Rect(At(-100, -20), At(-60, 20)));
        right = AddCurve(Rect(At(60, 30), At(100, 70)));
        // The drag tests start with nothing selected, so a connector that Selected() returns later
        // was put there by the tool.
        harness.View().ClearSelection(false);
        harness.Settle();
        tool = dynamic_cast<ConnectorTool*>(Use("ConnectorTool"));
        ASSERT_NE(tool, nullptr);
        // Both baselines are taken last, when the rectangles are already on the layer, so they
        // count only what a test adds.
        steps = Stack().UndoSize();
        children = ChildCount();
    }
    static V2DCurve Rect(const CPoint& topLeft, const CPoint& bottomRight)
    {
        V2DCurve curve;
        curve.AddRect(CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y));
        return curve;
    }
    int ChildCount() const
    {
        int count = 0;
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            ++count;
        return count;
    }
    ConnectorObject* Selected() { return dynamic_cast<ConnectorObject*>(harness.View().GetSelection()->GetSingleObject()); }
    // The end is matched with the link's port number: 0 is the connector's start and 1 its end.
    // The object is compared by identity, and a connector without links joins nothing.
    static bool Joins(ConnectorObject* connector, int end, DrawObject* object)
    {
        for (int i = 0; i < connector->GetLinkCount(); ++i) {
            const Link* link = connector->GetLink(i);
            if (link->GetPort() == end && link->GetOtherObject() == object)
                return true;
        }
        return false;
    }

    PolyCurveObject* left = nullptr;
    PolyCurveObject* right = nullptr;
    ConnectorTool* tool = nullptr;
    int steps = 0;
    int children = 0;
};

TEST_F(ConnectorToolTest, ADragBetweenTwoPortsInsertsOneLinkedConnectorInOneStep)
{
    // The drag runs from the left rectangle's top right corner to the right one's top left corner,
    // so both ends land exactly on ports.
    Drag(At(-60, -20), At(60, 30));
    ConnectorObject* connector = Selected();
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector->GetType(), ConnectorObject::Straight);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(connector->GetStartPoint(), At(-60, -20));
    EXPECT_EQ(connector->GetEndPoint(), At(60, 30));
    EXPECT_TRUE(Joins(connector, 0, left));
    EXPECT_TRUE(Joins(connector, 1, right));
    EXPECT_GE(left->GetLinkCount(), 1);
    EXPECT_GE(right->GetLinkCount(), 1);
    ASSERT_NE(connector->GetBrushFill(), nullptr);
    EXPECT_TRUE(connector->GetBrushFill()->IsNone());
    // The tool stays current to draw the next one.
    EXPECT_EQ(harness.CurrentTool(), tool);

    ASSERT_TRUE(Stack().Undo());
    // The pointer is read after the undo, so the connector must outlive its removal from the
    // layer; the null parent shows that it is detached.
    EXPECT_EQ(connector->GetParent(), nullptr);
    EXPECT_EQ(left->GetLinkCount(), 0);
    EXPECT_EQ(right->GetLinkCount(), 0);
}

TEST_F(ConnectorToolTest, APressAndReleaseInPlaceCreatesNothing)
{
    const QByteArray before = Bytes();
    // The view's middle lies in the gap between the rectangles, whose nearest edges are at x -60
    // and 60.
    QuickClick(At(0, 0));
    ExpectNoStep(before, steps);
    EXPECT_EQ(ChildCount(), children);
}

TEST_F(ConnectorToolTest, TheElbowCommandDrawsARouteOfAxisParallelSegments)
{
    // The option is set before the drag, and choosing it must also switch the straight option off.
    tool->SetChoiceOption(ConnectorTool::kElbowCommand);
    EXPECT_TRUE(tool->IsChoiceOption(ConnectorTool::kElbowCommand));
    EXPECT_FALSE(tool->IsChoiceOption(ConnectorTool::kStraightCommand));
    // The two corners differ in x and in y (20 against 30), so no single axis-parallel segment can
    // join them and the route needs more than two points.
    Drag(At(-60, 20), At(60, 30));
    ConnectorObject* connector = Selected();
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector->GetType(), ConnectorObject::Elbow);
    const V2DCurve& route = connector->GetSubCurve(0);
    ASSERT_GT(route.GetPointCount(), 2);
    for (int i = 1; i < route.GetPointCount(); ++i) {
        const CPoint a = route.GetPoint(i - 1);
        const CPoint b = route.GetPoint(i);
        EXPECT_TRUE(a.x == b.x || a.y == b.y) << i;
    }
    EXPECT_EQ(connector->GetStartPoint(), At(-60, 20));
    EXPECT_EQ(connector->GetEndPoint(), At(60, 30));
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
}

TEST_F(ConnectorToolTest, WhileDraggingThePortUnderThePointerIsHotAndDrawnRed)
{
    // The last argument leaves the drag unreleased, so the hot port can be read and the frame
    // grabbed while it is under way.
    Drag(At(-60, -20), At(60, 30), Qt::NoModifier, false);
    EXPECT_EQ(tool->GetHotObject(), right);
    EXPECT_EQ(tool->GetHotPoint(), Paper(At(60, 30)));
    const QImage frame = harness.Grab();
    const QPoint hot = harness.ToClient(Paper(At(60, 30)));
    EXPECT_EQ(QColor(frame.pixel(hot.x() + 1, hot.y() + 1)), QColor(255, 0, 0));
    Key(Qt::Key_Escape);
    EXPECT_EQ(Stack().UndoSize(), steps);
    EXPECT_EQ(ChildCount(), children);
}

TEST_F(ConnectorToolTest, TheConnectionPointsAndTheHotPortOverATurnedObject)
{
    V2DCurve box;
    box.AddRect(CRect(-30 * px, -20 * px, 30 * px, 20 * px));
    PolyCurveObject* turned = AddCurve(box);
    // The box is centred on the origin, so turning it first turns it about its own middle. With
    // the translation first, the rotation would swing the box away from its place.
    V2DLtGeneral transform(V2DLtRotate(0.5));
    transform += V2DLtTranslate(At(0, -90).x, At(0, -90).y);
    turned->SetTransform(transform);
    turned->InvalidateBounds(250);
    harness.Hold(300);
    harness.View().RedrawAll(true);
    harness.Settle();
    ASSERT_GT(turned->GetPortCount(), 0);
    CPoint corner = turned->GetPort(0)->GetPosition();
    // The port's position is in the object's own coordinates; without the world transform the
    // pointer would miss the turned corner.
    turned->GetWorldTransform().ApplyTo(static_cast<POINT&>(corner));
    Hover(CPoint(corner.x + px, corner.y));
    EXPECT_EQ(tool->GetHotObject(), turned);
    ExpectMatchesGolden(harness.Grab(), "tools/connector-ports-turned.png");
}

} // namespace

namespace {

class ConnectorSegmentTest : public CurveToolTest
{
public:
    ConnectorObject* AddConnector(std::initializer_list<CPoint> points)
    {
        auto* connector = new ConnectorObject;
        connector->SetCurve(Polyline(points));
        connector->SetType(ConnectorObject::Elbow);
        layer->AppendChild(connector);
        connector->InvalidateBounds(250);
        harness.Hold(300);
        harness.Settle();
        // The selection is made before the tests ask for the tool, which is how GetConnector()
        // comes to be this object.
        Select(connector);
        return connector;
    }
};

TEST_F(ConnectorSegmentTest, OnlyTheInnerSegmentsHaveHandlesAtTheirMidpoints)
{
    struct Row {
        std::vector<CPoint> nodes;
        std::size_t handles;
    };
    // The first and last segments get no handle: two nodes make one segment and none inside, three
    // make two and still none, five make four and leave two.
    const Row rows[] = {
        {{At(0, 0), At(40, 0)}, 0},
        {{At(0, 0), At(40, 0), At(40, 30)}, 0},
        {{At(0, 0), At(20, 0), At(20, 30), At(60, 30), At(60, 50)}, 2},
    };
    for (const Row& row : rows) {
        auto* connector = new ConnectorObject;
        V2DCurve curve;
        curve.StartCurve(row.nodes.front());
        for (std::size_t i = 1; i < row.nodes.size(); ++i)
            curve.AddLine(row.nodes[i]);
        connector->SetCurve(curve);
        layer->AppendChild(connector);
        // Connectors of earlier rows stay on the layer; the selection decides which one the tool
        // reports on.
        Select(connector);
        auto* tool = dynamic_cast<ConnectorTool*>(Use("ConnectorTool"));
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->GetSegmentMidpoints().size(), row.handles) << row.nodes.size();
    }
}

TEST_F(ConnectorSegmentTest, AVerticalSegmentMovesSidewaysAndAHorizontalOneUpAndDown)
{
    ConnectorObject* connector = AddConnector({At(0, 0), At(20, 0), At(20, 30), At(60, 30), At(60, 50)});
    auto* tool = dynamic_cast<ConnectorTool*>(Use("ConnectorTool"));
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->GetConnector(), connector);
    const std::vector<CPoint> midpoints = tool->GetSegmentMidpoints();
    ASSERT_EQ(midpoints.size(), 2u);
    // Segment 0 is the first inner one, from (20, 0) to (20, 30), so its midpoint is (20, 15).
    EXPECT_EQ(midpoints[0], CPoint(At(20, 0).x, At(0, 15).y));
    EXPECT_TRUE(tool->IsSegmentVertical(0));
    EXPECT_FALSE(tool->IsSegmentVertical(1));
    V2DCurve curve = connector->GetSubCurve(0);
    // Only the x of the target counts for a vertical segment: its two nodes go to x 35, the 99 is
    // ignored and the outer nodes stay.
    tool->MoveSegment(curve, 0, At(35, 99));
    EXPECT_EQ(Points(curve), (std::vector<CPoint>{At(0, 0), At(35, 0), At(35, 30), At(60, 30), At(60, 50)}));
    // A fresh copy, so the second move starts from the original route and not from the result of
    // the first.
    curve = connector->GetSubCurve(0);
    // The horizontal segment takes only the y: its nodes go from 30 to 10, which shortens the
    // vertical segment before it and lengthens the one after it.
    tool->MoveSegment(curve, 1, At(99, 10));
    EXPECT_EQ(Points(curve), (std::vector<CPoint>{At(0, 0), At(20, 0), At(20, 10), At(60, 10), At(60, 50)}));
}

} // namespace
