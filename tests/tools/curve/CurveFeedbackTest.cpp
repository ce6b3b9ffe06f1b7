/*
 * Checks the feedback of the curve tools: cursors, status texts, hit kinds, node squares, scale
 * handles and colour target, and how Tab, Delete and two commands respond. The two status tables
 * set the hit kind directly and need no pointer position, while the hover and dragging tests go
 * through the fixture's pointer input. SetUp leaves a bent open line of three nodes selected under
 * PolyCurveEditTool; the pen tests clear that selection and switch to BezierTool. A test that
 * selects another object asks for the tool again before reading from it.
 */
#include "CurveToolFixture.h"

#include <QImage>

#include "platform/mfc/CCmdUI.h"

#include "tools/curve/BezierTool.h"
#include "tools/curve/PolyCurveEditTool.h"

namespace {

using Editor = PolyCurveEditor;

class CurveFeedbackTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        CurveToolTest::SetUp();
        line = AddCurve(Polyline({At(-80, 0), At(0, 0), At(80, -40)}));
        Select(line);
        edit = dynamic_cast<PolyCurveEditTool*>(Use("PolyCurveEditTool"));
        ASSERT_NE(edit, nullptr);
    }
    // The status text after the selection prefix.
    CString StatusAfterPrefix(PolyCurveEditor& engine, Tool& tool)
    {
        // The prefix is cut off by its length alone. Callers pass the same object twice, once as
        // the editor that builds the prefix and once as the tool that builds the whole text.
        CString prefix, text;
        engine.GetStatusPrefix(prefix);
        tool.GetStatusText(text);
        return CString(text.ToQString().mid(prefix.ToQString().size()));
    }

    PolyCurveObject* line = nullptr;
    PolyCurveEditTool* edit = nullptr;
};

TEST_F(CurveFeedbackTest, EditModeCursorAndStatusByHitKind)
{
    struct Row
    {
        int kind;
        int cursor;
        UINT text;
    };
    const Row rows[] = {
        {Editor::HitControl, 17019, 2920},        {Editor::HitNode, 17019, 2919},
        {Editor::HitCurvedSegment, 17018, 2918},  {Editor::HitStraightSegment, 17018, 2921},
        {Editor::HitJoin, 17017, 2907},           {Editor::HitPullHandle, 0, 2916},
        {Editor::HitNothing, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        edit->SetHitKind(row.kind);
        EXPECT_EQ(edit->GetCursorId(), row.cursor);
        CString text;
        // The qualified call runs the editor's own version rather than a virtual override; its
        // result tells whether there is a text, and a row with text 0 expects none.
        const bool shown = edit->PolyCurveEditor::GetStatusText(text);
        EXPECT_EQ(shown, row.text != 0);
        if (row.text)
            EXPECT_EQ(StatusAfterPrefix(*edit, *edit), LoadResString(row.text));
    }
}

TEST_F(CurveFeedbackTest, DrawingModeStatusByKindAndCreationType)
{
    harness.View().ClearSelection(false);
    auto* pen = dynamic_cast<BezierTool*>(Use("BezierTool"));
    ASSERT_NE(pen, nullptr);
    struct Row
    {
        int kind;
        int type;
        UINT text;
    };
    const Row rows[] = {
        {Editor::HitControl, Editor::CreateBezier, 2926}, {Editor::HitNode, Editor::CreateLine, 2923},
        {Editor::HitNode, Editor::CreateSmart, 2923},     {Editor::HitNode, Editor::CreateBezier, 2925},
        {Editor::HitJoin, Editor::CreateLine, 2908},      {Editor::HitJoin, Editor::CreateBezier, 2906},
        {Editor::HitNewCurve, Editor::CreateLine, 2910},  {Editor::HitNewCurve, Editor::CreateBezier, 2909},
        {Editor::HitNewCurve, Editor::CreateSmart, 2911}, {Editor::HitExtend, Editor::CreateLine, 2904},
        {Editor::HitExtend, Editor::CreateBezier, 2903},  {Editor::HitExtend, Editor::CreateSmart, 2905},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.kind << "/" << row.type);
        pen->SetCreationType(row.type);
        pen->SetHitKind(row.kind);
        CString text;
        ASSERT_TRUE(pen->GetStatusText(text));
        // Nothing selected and not dragging: the Esc hint leaves the tool,
        // or removes the start point over an empty place to extend.
        const UINT hint = row.kind == Editor::HitExtend ? 2922 : 2917;
        // The whole string is compared here, with no prefix cut off: HitExtend with CreateLine
        // gives text 2904 followed by hint 2922, HitNode with CreateLine gives 2923 followed by
        // 2917.
        EXPECT_EQ(text, LoadResString(row.text) + LoadResString(hint));
    }
    // New-curve cursors: none selected, then with an end selected.
    pen->SetHitKind(Editor::HitNewCurve);
    // The creation type is still CreateSmart, left by the last row.
    EXPECT_EQ(pen->GetCursorId(), 17003);
}

TEST_F(CurveFeedbackTest, DraggingStatusTexts)
{
    harness.View().ClearSelection(false);
    auto* pen = dynamic_cast<BezierTool*>(Use("BezierTool"));
    pen->SetCreationType(Editor::CreateLine);
    QuickClick(At(-60, 0));
    QuickClick(At(0, 0));
    // A drag of the new end node: "Drop to set end point".
    Drag(At(0, 0), At(20, 20), Qt::NoModifier, false);
    // Read while the button is held, as the text belongs to the drag. Two strings follow the
    // prefix, 2914 and then 2912.
    EXPECT_EQ(StatusAfterPrefix(*pen, *pen), LoadResString(2914) + LoadResString(2912));
    Release(At(20, 20));
}

TEST_F(CurveFeedbackTest, HoverKindsOverTheCurve)
{
    struct Row
    {
        const char* what;
        CPoint at;
        int kind;
    };
    const Row rows[] = {
        {"a node", At(0, 0), Editor::HitNode},
        {"a straight segment", At(-40, 0), Editor::HitStraightSegment},
        {"nothing", At(0, 80), Editor::HitNothing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Hover(row.at);
        EXPECT_EQ(edit->GetHitKind(), row.kind);
    }
    // A line of two points gives no segment hit to hover over.
    auto* two = AddCurve(Polyline({At(-80, 60), At(80, 60)}));
    Select(two);
    edit = dynamic_cast<PolyCurveEditTool*>(Use("PolyCurveEditTool"));
    Hover(At(0, 60));
    EXPECT_EQ(edit->GetHitKind(), Editor::HitNothing);
}

TEST_F(CurveFeedbackTest, SelectedNodesAreDrawnFilled)
{
    // Grabbed before any click, so that the last check can show that the orange comes from the
    // selection.
    const QImage plain = harness.Grab();
    QuickClick(At(-80, 0));
    QuickClick(At(0, 0), Qt::ShiftModifier);
    const QImage selected = harness.Grab();
    // Inside each square, off the curve's own line.
    const QPoint first = harness.ToClient(Paper(At(-80, 0))) + QPoint(-2, 2);
    const QPoint second = harness.ToClient(Paper(At(0, 0))) + QPoint(-2, 2);
    const QColor orange(255, 150, 50);
    EXPECT_EQ(selected.pixelColor(first), orange);
    EXPECT_EQ(selected.pixelColor(second), orange);
    EXPECT_NE(plain.pixelColor(second), orange);
}

TEST_F(CurveFeedbackTest, ScaleHandlesLieOneHandleOutsideTheBox)
{
    CRect bounds;
    std::array<CRect, 8> handles;
    edit->GetObjectHandleRects(bounds, line, handles, false);
    // The gap is one handle width, so handle 0 spans from bounds.left - 2h to bounds.left - h:
    // with h at 6 and the left edge at 100, that is 88 to 94.
    const LONG h = handles[0].Width();
    EXPECT_EQ(handles[0].right, bounds.left - h);
    EXPECT_EQ(handles[0].bottom, bounds.top - h);
    EXPECT_EQ(handles[4].left, bounds.right + h);
    EXPECT_EQ(handles[4].top, bounds.bottom + h);
    EXPECT_EQ(handles[3].left, bounds.right + h);
    EXPECT_EQ(handles[7].right, bounds.left - h);
}

TEST_F(CurveFeedbackTest, ColoursGoToTheFillOfAClosedCurveAndTheLineOfAnOpenOne)
{
    EXPECT_EQ(edit->GetColourTarget(), BezierEditTool::kColourToLine);
    EXPECT_EQ(harness.View().GetColourTarget(), BezierEditTool::kColourToLine) << "the view is told";
    auto* shape = AddCurve(Polyline({At(-40, 40), At(40, 40), At(0, 80)}, true));
    Select(shape);
    edit = dynamic_cast<PolyCurveEditTool*>(Use("PolyCurveEditTool"));
    EXPECT_EQ(edit->GetColourTarget(), BezierEditTool::kColourToFill);
    EXPECT_EQ(harness.View().GetColourTarget(), BezierEditTool::kColourToFill) << "the view is told";
}

TEST_F(CurveFeedbackTest, TabCyclesAllNodesOrOnlyTheEnds)
{
    QuickClick(At(-80, 0));
    Key(Qt::Key_Tab);
    ASSERT_EQ(edit->GetNodeSelection().size(), 1u);
    EXPECT_EQ(edit->GetNodeSelection().front().node, 1);
    Key(Qt::Key_Tab);
    // From node 1 these two presses go to node 2 and then wrap round to node 0.
    Key(Qt::Key_Tab);
    EXPECT_EQ(edit->GetNodeSelection().front().node, 0);
    edit->SetAllNodesFlag(false);
    // With the flag off the inner node is passed over: node 0 goes to node 2, and the next press
    // returns to node 0.
    Key(Qt::Key_Tab);
    EXPECT_EQ(edit->GetNodeSelection().front().node, 2);
    Key(Qt::Key_Tab);
    EXPECT_EQ(edit->GetNodeSelection().front().node, 0);
    edit->SetAllNodesFlag(true);
}

TEST_F(CurveFeedbackTest, DeleteWithoutNodesFollowsTheObjectHandles)
{
    // Handles shown: the pointer tool's delete takes the object.
    const int now = Stack().UndoSize();
    Key(Qt::Key_Delete);
    EXPECT_EQ(line->GetParent(), nullptr);
    EXPECT_EQ(Stack().UndoSize(), now + 1);
    Stack().Undo();
    // Undo gives the object back, but the test selects it and asks for the tool again rather than
    // relying on either to have survived the deletion.
    Select(line);
    edit = dynamic_cast<PolyCurveEditTool*>(Use("PolyCurveEditTool"));
    // After a click on a segment the handles hide; Delete takes the curve.
    QuickClick(At(-40, 0));
    // A click on a segment selects no node, so with the handles hidden and the node selection
    // empty the Delete below must still take the whole curve.
    EXPECT_FALSE(edit->AreObjectHandlesShown());
    EXPECT_TRUE(edit->GetNodeSelection().empty());
    Key(Qt::Key_Delete);
    EXPECT_EQ(line->GetParent(), nullptr);
    EXPECT_EQ(LastStep(), CString(u"Delete"));
}

TEST_F(CurveFeedbackTest, StraightenAllAndFitNeedACurve)
{
    harness.View().ClearSelection(false);
    // The selection was cleared while the tool was in use, so the editor is attached again before
    // the commands are asked for their state.
    edit->Attach(edit);
    CCmdUI straighten(34126), fit(34125);
    straighten.DoUpdate(edit, true);
    fit.DoUpdate(edit, true);
    EXPECT_FALSE(straighten.IsEnabled());
    EXPECT_FALSE(fit.IsEnabled());
}

} // namespace
