/*
 * Tests BezierTool through simulated clicks, drags and key presses, with one test in
 * PolyCurveEditTool and one on the commands that choose the tools. PenTest starts with nothing
 * selected and keeps the stored bytes and the undo count from that moment. The drawing tests work
 * with QuickClick and Drag, fetch the result through Drawn and compare its nodes, its point kinds
 * or the steps it left on the undo stack.
 */
#include "CurveToolFixture.h"

#include "platform/mfc/CCmdUI.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "tools/curve/BezierTool.h"

namespace {

class PenTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        CurveToolTest::SetUp();
        // Cleared before the tool is chosen, so that the pen finds no curve to go on with.
        harness.View().ClearSelection(false);
        pen = dynamic_cast<BezierTool*>(Use("BezierTool"));
        ASSERT_NE(pen, nullptr);
        before = Bytes();
        steps = Stack().UndoSize();
    }
    void Type(int type) { pen->SetCreationType(type); }
    // Gives null when the selected object is not a PolyCurveObject, so the tests assert on the
    // result before they use it.
    PolyCurveObject* Drawn() { return dynamic_cast<PolyCurveObject*>(harness.View().GetSelection()->GetSingleObject()); }
    CCmdUI Probe(UINT id)
    {
        CCmdUI probe(id);
        probe.DoUpdate(pen, true);
        return probe;
    }

    BezierTool* pen = nullptr;
    QByteArray before;
    int steps = 0;
};

TEST_F(PenTest, ThreeSegmentsOfEachKindByClicksAndDrags)
{
    struct Case
    {
        const char* what;
        int type;
        bool drag;
        WORD segment; // the kind of the point after each node
    };
    const Case cases[] = {
        {"straight by clicks", BezierTool::CreateLine, false, V2DCurve::Node},
        {"Bezier by click-drags", BezierTool::CreateBezier, true, V2DCurve::FirstControl},
        {"smart by clicks", BezierTool::CreateSmart, false, V2DCurve::FirstControl},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness.View().ClearSelection(false);
        Use("BezierTool");
        pen = dynamic_cast<BezierTool*>(harness.CurrentTool());
        Type(c.type);
        // The rows lie at y = -60, -10 and 40 and the nodes of each span 20, so no click of one
        // row falls on a node of another.
        const double y = -60 + 50 * row++;
        const int start = Stack().UndoSize();
        for (int i = 0; i < 4; ++i) {
            // The nodes come at x = -90, -30, 30 and 90, every second one 20 lower; the fourth
            // therefore lies at (90, y + 20).
            const CPoint node = At(-90 + 60 * i, y + (i % 2) * 20);
            if (c.drag)
                Drag(node, CPoint(node.x + 20 * px, node.y - 10 * px));
            else
                QuickClick(node);
        }
        PolyCurveObject* drawn = Drawn();
        ASSERT_NE(drawn, nullptr);
        const V2DCurve& curve = drawn->GetSubCurve(0);
        EXPECT_EQ(curve.GetOnCurveCount(), 4);
        // Point 1 tells the kinds apart: after a line it is the next node, after a curve the first
        // control of the segment.
        EXPECT_EQ(V2DCurve::GetKind(curve.GetType(1)), c.segment);
        EXPECT_EQ(curve.GetPoint(0), At(-90, y));
        EXPECT_EQ(curve.GetPoint(curve.GetPointCount() - 1), At(90, y + 20));
        // The first click only starts; each further segment is a step.
        EXPECT_EQ(Stack().UndoSize(), start + 3);
        EXPECT_EQ(LastStep(), LoadResString(1625));
        Key(Qt::Key_Escape);
    }
}

TEST_F(PenTest, ClosingOnTheFirstNodeIsCloseCurve)
{
    Type(BezierTool::CreateLine);
    QuickClick(At(-60, -40));
    QuickClick(At(60, -40));
    QuickClick(At(0, 50));
    const QByteArray open = Bytes();
    const int now = Stack().UndoSize();
    Hover(At(-60, -40));
    EXPECT_EQ(pen->GetHitKind(), PolyCurveEditor::HitJoin);
    QuickClick(At(-60, -40));
    ASSERT_NE(Drawn(), nullptr);
    EXPECT_TRUE(Drawn()->GetSubCurve(0).IsClosed());
    ExpectOneStep(open, now, 1552);
}

TEST_F(PenTest, EscOrADoubleClickEndsDrawingAndLeavesTheCurve)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Esc" : "double click");
        harness.View().ClearSelection(false);
        Type(BezierTool::CreateLine);
        QuickClick(At(-60, escape ? -40 : 40));
        QuickClick(At(60, escape ? -40 : 40));
        // Kept from before the drawing ends, so that the node count can be read whatever is
        // selected afterwards.
        PolyCurveObject* drawn = Drawn();
        ASSERT_NE(drawn, nullptr);
        if (escape)
            Key(Qt::Key_Escape);
        else
            harness.DoubleClick(Paper(At(60, 40)));
        harness.Settle();
        EXPECT_TRUE(pen->GetNodeSelection().empty());
        EXPECT_FALSE(pen->HasWorkingCurves());
        // The double click lies on the last node and must not leave a third one there.
        EXPECT_EQ(drawn->GetSubCurve(0).GetOnCurveCount(), 2);
        EXPECT_EQ(harness.CurrentTool(), pen);
        // The next click starts a new curve.
        Hover(At(0, 0));
        EXPECT_EQ(pen->GetHitKind(), PolyCurveEditor::HitNewCurve);
    }
}

// In the edit tool: an end node dropped on an end of another open curve
// joins the two into one.
TEST_F(PenTest, JoiningTwoOpenCurves)
{
    V2DPolyCurve both;
    both.AddCurve(Polyline({At(-100, 0), At(-40, 0)}));
    both.AddCurve(Polyline({At(40, 0), At(100, 0)}));
    auto* pair = AddCurve(both);
    Select(pair);
    Use("PolyCurveEditTool");
    const QByteArray start = Bytes();
    const int now = Stack().UndoSize();
    QuickClick(At(-40, 0));
    Drag(At(-40, 0), At(40, 0));
    ASSERT_EQ(pair->GetSubCurveCount(), 1);
    // Four nodes become three, as the dropped end and its target merge into one; the outer ends
    // stay first and last.
    EXPECT_EQ(pair->GetSubCurve(0).GetOnCurveCount(), 3);
    EXPECT_EQ(pair->GetSubCurve(0).GetPoint(0), At(-100, 0));
    EXPECT_EQ(pair->GetSubCurve(0).GetPoint(2), At(100, 0));
    EXPECT_EQ(Stack().UndoSize(), now + 1);
    EXPECT_EQ(LastStep(), LoadResString(1659));
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(Bytes(), start);
}

TEST_F(PenTest, CHeldWhilePullingAHandleMakesACusp)
{
    Type(BezierTool::CreateBezier);
    Drag(At(-80, 0), At(-60, -20));
    Drag(At(0, 0), At(20, -20));
    // The next handle is pulled with 'C' held: the new node turns sharp.
    pen->OnKeyDown('C', 1, 0);
    Drag(At(80, 0), At(100, 30));
    pen->OnKeyUp('C', 1, 0);
    PolyCurveObject* drawn = Drawn();
    ASSERT_NE(drawn, nullptr);
    const V2DCurve& curve = drawn->GetSubCurve(0);
    const int last = curve.GetPointCount() - 1;
    // The point before the last is the control that leads into the new node, and its type carries
    // the sharp mark. The node itself stays where the button went down, at (80, 0), and not at
    // (100, 30).
    EXPECT_EQ(curve.GetType(last - 1) & V2DCurve::SmoothMask, V2DCurve::Sharp);
    EXPECT_EQ(curve.GetPoint(last), At(80, 0));
}

TEST_F(PenTest, KeysOneTwoThreeSwitchTheKindWhileDrawing)
{
    const std::pair<UINT, int> keys[] = {{'1', BezierTool::CreateLine},
                                         {'2', BezierTool::CreateBezier},
                                         {'3', BezierTool::CreateSmart}};
    for (const auto& [key, type] : keys) {
        pen->OnKeyDown(key, 1, 0);
        pen->OnKeyUp(key, 1, 0);
        EXPECT_EQ(pen->GetCreationType(), type);
        // Commands and creation types run in a different order: type 0 belongs to 34121, type 1 to
        // 34120 and the remaining one to 34122.
        EXPECT_EQ(Probe(34120 + (type == 0 ? 1 : type == 1 ? 0 : 2)).GetCheck(), 1);
    }
    // A held key acts once: a repeat without a release changes nothing.
    pen->OnKeyDown('1', 1, 0);
    // Moves off the kind the first press chose, as otherwise an obeyed repeat would look the same
    // as an ignored one.
    pen->SetCreationType(BezierTool::CreateSmart);
    pen->OnKeyDown('1', 1, 0);
    EXPECT_EQ(pen->GetCreationType(), BezierTool::CreateSmart);
}

TEST_F(PenTest, ALockedLayerRefusesTheStartAndChangesNothing)
{
    layer->GetInfo()->SetLocked(true);
    // Taken again, so that the lock itself does not count as a change.
    before = Bytes();
    ScriptedMessageBoxes boxes;
    QuickClick(At(0, 0));
    QuickClick(At(50, 0));
    // Each of the two clicks is refused with a message of its own; the second does not go on from
    // the first.
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{3571, 3571}));
    EXPECT_FALSE(pen->HasWorkingCurves());
    ExpectNoStep(before, steps);
    layer->GetInfo()->SetLocked(false);
}

TEST_F(PenTest, TheKindIsKeptInTheSettings)
{
    AppAttributesMgr* settings = GetAppAttributes();
    const CString key(BezierTool::kCreationModeKey);
    settings->RemoveKey(key);
    {
        // With the key gone the tool falls back to the smart kind. The block ends this tool's life
        // before the next one is built, so that the kind has to come back through the settings.
        BezierTool fresh;
        EXPECT_EQ(fresh.GetCreationType(), BezierTool::CreateSmart);
        CCmdUI smart(34122);
        smart.DoUpdate(&fresh, true);
        EXPECT_EQ(smart.GetCheck(), 1);
        fresh.SetCreationType(BezierTool::CreateBezier);
    }
    BezierTool again;
    EXPECT_EQ(again.GetCreationType(), BezierTool::CreateBezier);
    settings->RemoveKey(key);
}

TEST_F(PenTest, AddGuideCommandsAreSwallowed)
{
    const QByteArray start = Bytes();
    // TRUE ends the routing of the command here, and the bytes show that the spread was left
    // alone.
    EXPECT_TRUE(pen->OnCmdMsg(34985, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(pen->OnCmdMsg(34986, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(Bytes(), start);
}

} // namespace

namespace {

// The tool commands make their tool current and show it pressed.
TEST_F(CurveToolTest, ToolCommandsChooseTheCurveToolsAndShowThemPressed)
{
    // The Line flyout's own face (35153) is the pencil.
    const std::pair<UINT, const char*> commands[] = {
        {35127, "ArcTool"}, {35129, "BezierTool"}, {35142, "FreehandTool"}, {35153, "FreehandTool"}};
    for (const auto& [id, name] : commands) {
        SCOPED_TRACE(id);
        harness.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        ASSERT_NE(harness.CurrentTool(), nullptr);
        EXPECT_STREQ(harness.CurrentTool()->GetRuntimeClass()->m_lpszClassName, name);
        // All four commands are probed after each choice. 35142 and 35153 share FreehandTool, so
        // both are checked when either is run, which is why names and not ids are compared.
        for (const auto& [other, otherName] : commands) {
            CCmdUI ui(other);
            ui.DoUpdate(&harness.View(), true);
            EXPECT_EQ(ui.GetCheck(), std::string_view(otherName) == name ? 1 : 0) << other;
        }
    }
}

} // namespace
