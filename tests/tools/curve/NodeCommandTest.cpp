/*
 * Tests the node and curve commands of PolyCurveEditTool on one object that holds an open and a
 * closed curve. SetUp draws and selects the object, makes the tool current and then notes the
 * stored bytes and the undo count, against which later edits are measured. A test picks nodes with
 * SelectNodes, asks for a command's state through Probe or carries it out through Run, and then
 * looks at the curves, the node selection and the undo stack.
 */
#include "CurveToolFixture.h"

#include <map>

#include "commands/objects/ThreeDCmd.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/mfc/CCmdUI.h"
#include "tools/curve/PolyCurveEditTool.h"

namespace {

// The UINT base lets the values go straight into CCmdUI, OnCmdMsg and the state map as command
// ids.
enum : UINT
{
    kAddNode = 34123,
    kCloseCurve = 34124,
    kFitCurves = 34125,
    kStraightenAll = 34126,
    kDeleteNode = 34127,
    kBreakCurve = 34128,
    kReverse = 34129,
    kSharp = 34130,
    kSmart = 34131,
    kSmooth = 34132,
    kStraighten = 34133,
    kSymmetric = 34134,
};

class NodeCommandTest : public CurveToolTest
{
public:
    // An open curve of a line, a smooth curved node and a line; a closed
    // triangle beside it. Both in one object.
    void SetUp() override
    {
        CurveToolTest::SetUp();
        V2DCurve open = Polyline({At(-120, 0), At(-80, 0)});
        // The open curve's points are 0 and 1 for the first line, 2 and 3 for the cubic's
        // controls, 4 for the node at (0, 0) and 5 for the end at (20, 0). The node indexes in the
        // tests count the controls too, so adding a point here shifts them.
        open.AddCubic(At(-60, -30), At(-20, -30), At(0, 0), V2DCurve::Smooth, V2DCurve::Smooth);
        open.AddLine(At(20, 0));
        V2DPolyCurve curves;
        curves.AddCurve(open);
        curves.AddCurve(Polyline({At(60, 0), At(120, 0), At(90, -50)}, true));
        object = AddCurve(curves);
        Select(object);
        tool = dynamic_cast<PolyCurveEditTool*>(Use("PolyCurveEditTool"));
        ASSERT_NE(tool, nullptr);
        // Taken last, so that building, selecting and the tool change are not counted as part of a
        // test's edit.
        before = Bytes();
        steps = Stack().UndoSize();
    }
    void SelectNodes(std::initializer_list<PolyCurveEditor::HandleIndex> nodes)
    {
        // SelectNode adds to what is selected, so the old choice has to go first. A HandleIndex is
        // the point index followed by the subcurve: {1, 1} is point 1 of the triangle.
        tool->ClearNodeSelection();
        for (const auto& node : nodes)
            tool->SelectNode(4, node);
    }
    CCmdUI Probe(UINT id)
    {
        CCmdUI probe(id);
        probe.DoUpdate(tool, true);
        return probe;
    }
    void Run(UINT id) { tool->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }

    PolyCurveObject* object = nullptr;
    PolyCurveEditTool* tool = nullptr;
    QByteArray before;
    int steps = 0;
};

// The enable state (E) and check mark (C) of each command by node selection.
TEST_F(NodeCommandTest, EnableAndCheckByNodeSelection)
{
    using H = PolyCurveEditor::HandleIndex;
    struct Row
    {
        const char* what;
        std::vector<H> nodes;
        std::map<UINT, const char*> states; // "E", "-", "EC"
    };
    // Each id listed here needs an entry in every row below, because at() throws for a missing
    // key.
    const UINT ids[] = {kAddNode, kDeleteNode, kCloseCurve, kBreakCurve, kStraighten, kSharp,
                        kSmooth,  kSymmetric,  kSmart,      kStraightenAll, kFitCurves, kReverse};
    // The rows differ where the choice matters: Break is off for an end of the open curve but on
    // for a node of the closed one, Smooth and Symmetric are off for a lone end, and Add and Close
    // are off when several nodes are chosen.
    const Row rows[] = {
        {"none",
         {},
         {{kAddNode, "-"}, {kDeleteNode, "-"}, {kCloseCurve, "E"}, {kBreakCurve, "-"}, {kStraighten, "-"},
          {kSharp, "-"}, {kSmooth, "-"}, {kSymmetric, "-"}, {kSmart, "-"}, {kStraightenAll, "E"},
          {kFitCurves, "E"}, {kReverse, "E"}}},
        {"one inner smooth node",
         {H{4, 0}},
         {{kAddNode, "E"}, {kDeleteNode, "E"}, {kCloseCurve, "E"}, {kBreakCurve, "E"}, {kStraighten, "E"},
          {kSharp, "E"}, {kSmooth, "EC"}, {kSymmetric, "E"}, {kSmart, "E"}, {kStraightenAll, "E"},
          {kFitCurves, "E"}, {kReverse, "E"}}},
        {"one end of the open curve",
         {H{0, 0}},
         {{kAddNode, "E"}, {kDeleteNode, "E"}, {kCloseCurve, "E"}, {kBreakCurve, "-"}, {kStraighten, "EC"},
          {kSharp, "E"}, {kSmooth, "-"}, {kSymmetric, "-"}, {kSmart, "E"}, {kStraightenAll, "E"},
          {kFitCurves, "E"}, {kReverse, "E"}}},
        {"one node of the closed curve",
         {H{1, 1}},
         {{kAddNode, "E"}, {kDeleteNode, "E"}, {kCloseCurve, "-"}, {kBreakCurve, "E"}, {kStraighten, "EC"},
          {kSharp, "E"}, {kSmooth, "E"}, {kSymmetric, "E"}, {kSmart, "E"}, {kStraightenAll, "E"},
          {kFitCurves, "E"}, {kReverse, "E"}}},
        {"several",
         {H{1, 0}, H{4, 0}},
         {{kAddNode, "-"}, {kDeleteNode, "E"}, {kCloseCurve, "-"}, {kBreakCurve, "-"}, {kStraighten, "E"},
          {kSharp, "E"}, {kSmooth, "E"}, {kSymmetric, "E"}, {kSmart, "E"}, {kStraightenAll, "E"},
          {kFitCurves, "E"}, {kReverse, "E"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        tool->ClearNodeSelection();
        for (const H& node : row.nodes)
            tool->SelectNode(4, node);
        for (const UINT id : ids) {
            SCOPED_TRACE(id);
            const CCmdUI probe = Probe(id);
            const std::string want = row.states.at(id);
            // A lone "-" also demands that the command is unchecked, since only a second letter
            // raises the expected check to 1.
            EXPECT_EQ(probe.IsEnabled(), want[0] == 'E');
            EXPECT_EQ(probe.GetCheck(), want.size() > 1 ? 1 : 0);
        }
    }
}

TEST_F(NodeCommandTest, SharpIsCheckedForASmoothEndNode)
{
    // A smooth end node: its control is smooth, Smooth is off for ends.
    V2DCurve curve;
    curve.StartCurve(At(-60, 40));
    curve.AddCubic(At(-40, 10), At(-20, 10), At(0, 40), V2DCurve::Smooth, V2DCurve::Smooth);
    auto* end = AddCurve(curve);
    Select(end);
    Use("PolyCurveEditTool");
    tool = dynamic_cast<PolyCurveEditTool*>(harness.CurrentTool());
    SelectNodes({{0, 0}});
    EXPECT_FALSE(Probe(kSmooth).IsEnabled());
    EXPECT_FALSE(Probe(kSymmetric).IsEnabled());
    EXPECT_EQ(Probe(kSharp).GetCheck(), 1);
}

TEST_F(NodeCommandTest, WholeCurveCommandsClearTheNodeSelection)
{
    for (const UINT id : {kFitCurves, kStraightenAll, kReverse}) {
        SCOPED_TRACE(id);
        SelectNodes({{4, 0}});
        // Taken anew for each command, after the node is selected, so that each one is measured on
        // its own.
        const QByteArray start = Bytes();
        const int now = Stack().UndoSize();
        Run(id);
        EXPECT_TRUE(tool->GetNodeSelection().empty());
        ExpectOneStep(start, now, id == kReverse ? 1705 : 1545);
    }
}

TEST_F(NodeCommandTest, AddNodeOnTheLastNodeSplitsTheLastSegment)
{
    SelectNodes({{5, 0}});
    Run(kAddNode);
    const V2DCurve& curve = object->GetSubCurve(0);
    ASSERT_EQ(curve.GetOnCurveCount(), 5);
    // The new node halves the last line, from (0, 0) to (20, 0), at (10, 0). It takes index 5 and
    // pushes the old end to 6, so it is the one before last, and it alone is left selected.
    EXPECT_EQ(curve.GetPoint(curve.GetPointCount() - 2), At(10, 0));
    ASSERT_EQ(tool->GetNodeSelection().size(), 1u);
    EXPECT_EQ(tool->GetNodeSelection().front().node, curve.GetPointCount() - 2);
    ExpectOneStep(before, steps, 1625);
}

TEST_F(NodeCommandTest, BreakCurveOpensAClosedCurveAndSplitsAnOpenOne)
{
    SelectNodes({{1, 1}});
    Run(kBreakCurve);
    const V2DCurve& opened = object->GetSubCurve(1);
    EXPECT_FALSE(opened.IsClosed());
    EXPECT_EQ(opened.GetPoint(0), At(120, 0));
    EXPECT_EQ(opened.GetPoint(opened.GetPointCount() - 1), At(120, 0));
    ExpectOneStep(before, steps, 1541);

    const QByteArray start = Bytes();
    const int now = Stack().UndoSize();
    // Cutting the open curve at point 1 makes two curves that both hold (-80, 0). The second comes
    // right after the first, and with the triangle the count is 3.
    SelectNodes({{1, 0}});
    Run(kBreakCurve);
    ASSERT_EQ(object->GetSubCurveCount(), 3);
    EXPECT_EQ(object->GetSubCurve(0).GetPoint(1), At(-80, 0));
    EXPECT_EQ(object->GetSubCurve(1).GetPoint(0), At(-80, 0));
    ExpectOneStep(start, now, 1541);
}

TEST_F(NodeCommandTest, AnOpenEditInsideAThreeDObjectRemovesTheEffectInTheSameStep)
{
    auto* threeD = new ThreeDObject;
    auto* inner = new PolyCurveObject;
    V2DPolyCurve curves;
    curves.AddCurve(Polyline({At(-60, 60), At(0, 80), At(60, 60)}));
    inner->SetCurve(curves);
    threeD->AppendChild(inner);
    layer->AppendChild(threeD);
    inner->InvalidateBounds(250);
    harness.Hold(300);
    Select(inner);
    tool = dynamic_cast<PolyCurveEditTool*>(Use("PolyCurveEditTool"));
    // Taken after the 3-D object is put together by hand, so that only the deletion is compared.
    const QByteArray start = Bytes();
    const int now = Stack().UndoSize();
    SelectNodes({{1, 0}});
    Run(kDeleteNode);
    // The deletion both takes the curve out of the ThreeDObject and changes its nodes, and a
    // single Undo has to bring back the two together.
    EXPECT_NE(inner->GetParent(), threeD);
    EXPECT_EQ(Stack().UndoSize(), now + 1);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(inner->GetParent(), threeD);
    EXPECT_EQ(Bytes(), start);
}

} // namespace
