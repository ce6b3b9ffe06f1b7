/*
 * Checks a tool that edits both the outline and the text of a text frame shaped by a curve. The
 * setup builds a square frame with a little text, puts it on the layer, redraws, selects it and
 * then chooses the tool. The tests press on corner nodes or inside the text and read the tool's
 * state, the frame's curve and the undo depth. An edit to the outline has to be one step, and
 * undoing it has to give back an equal curve.
 */
#include <gtest/gtest.h>

#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "support/document/DocumentDump.h"
#include "tools/curve/CurveToolFixture.h"
#include "tools/place/CurveFrameTool.h"

namespace {

class CurveFrameToolTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        CurveToolTest::SetUp();
        // The frame's top-left corner on the spread. With a side of 120 pixels it reaches from -60
        // to 60 both ways, and the tests work out the other corners from these two values.
        corner = At(-60, -60);
        side = 120 * px;
        frame = new CurveFrame;
        frame->SetSize(CSize(side, side));
        frame->AttachStoryLayout(harness.Document().GetStoryRoot(), nullptr);
        frame->SetColumnCount(1);
        V2DCurve box;
        // The outline is given in the frame's own coordinates, starting at 0, 0; the transform set
        // below is what moves it to the corner.
        box.AddRect(CRect(0, 0, side, side));
        V2DPolyCurve curves;
        curves.AddCurve(box);
        frame->SetCurve(&curves, false);
        frame->SetTransform(V2DLtGeneral(V2DLtTranslate(corner.x, corner.y)));
        frame->SetText(CString(u"Text in a curve"));
        layer->AppendChild(frame);
        frame->GetFrameLayout()->FullUpdate();
        frame->InvalidateBounds(250);
        harness.Hold(300);
        harness.View().RedrawAll(true);
        harness.Settle();
        // The frame is selected before the tool is chosen, so the tool starts with a frame to work
        // on.
        Select(frame);
        tool = dynamic_cast<CurveFrameTool*>(Use("CurveFrameTool"));
        ASSERT_NE(tool, nullptr);
    }

    CurveFrame* frame = nullptr;
    CurveFrameTool* tool = nullptr;
    CPoint corner;
    LONG side = 0;
};

} // namespace

TEST_F(CurveFrameToolTest, ANodeDragIsOneOutlineStepAndUndoGivesItBack)
{
    // A copy by value, so it keeps the old outline while the frame's own changes.
    const V2DPolyCurve before = frame->GetCurve();
    const std::string dump = DocumentDump::DumpDocument(harness.Document());
    const int steps = Stack().UndoSize();
    // The bottom-right corner node, dragged out.
    const CPoint node(corner.x + side, corner.y + side);
    Hover(node);
    EXPECT_EQ(tool->GetDragState(), CurveFrameTool::kOverOutline);
    Drag(node, CPoint(node.x + 30 * px, node.y + 20 * px));
    EXPECT_NE(frame->GetCurve(), before);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    // Dragging a node must not put the caret in the text.
    EXPECT_FALSE(tool->IsEditingText());
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(frame->GetCurve(), before);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, dump, DocumentDump::DumpDocument(harness.Document()));
}

TEST_F(CurveFrameToolTest, EscDuringANodeDragRestoresTheOutlineAndStaysOnIt)
{
    const V2DPolyCurve before = frame->GetCurve();
    const int steps = Stack().UndoSize();
    const CPoint node(corner.x + side, corner.y + side);
    Hover(node);
    // The button stays down, so Esc arrives while the drag is still going on.
    Drag(node, CPoint(node.x + 30 * px, node.y + 20 * px), Qt::NoModifier, false);
    Key(Qt::Key_Escape);
    // The release comes after the drag was given up, at the dragged-to point, and must not apply
    // the move after all.
    Release(CPoint(node.x + 30 * px, node.y + 20 * px));
    EXPECT_EQ(frame->GetCurve(), before);
    EXPECT_EQ(tool->GetDragState(), CurveFrameTool::kOverOutline);
    EXPECT_EQ(Stack().UndoSize(), steps);
}

TEST_F(CurveFrameToolTest, TheCaretInTheTextEditsTextAndAPressOnTheOutlineEditsNodes)
{
    // This point is 20 pixels right of the corner and 15 below it, well off the outline, so the
    // press goes to the text.
    QuickClick(At(-40, -45));
    EXPECT_TRUE(tool->IsEditingText());
    // The top-right corner, away from the text just clicked.
    const CPoint node(corner.x + side, corner.y);
    Hover(node);
    ASSERT_EQ(tool->GetDragState(), CurveFrameTool::kOverOutline);
    QuickClick(node);
    EXPECT_FALSE(tool->IsEditingText());
}

// The node commands edit the frame's outline, each as one step: Delete
// Node on a selected corner leaves three, Undo gives the square back.
TEST_F(CurveFrameToolTest, NodeCommandsEditTheOutlineAsOneStep)
{
    const V2DPolyCurve before = frame->GetCurve();
    const int nodes = before.GetCurve(0).GetPointCount();
    const int steps = Stack().UndoSize();
    const CPoint node(corner.x + side, corner.y + side);
    Hover(node);
    QuickClick(node);
    // The command acts on the selected nodes, so exactly one must be selected before it is sent.
    ASSERT_EQ(tool->GetNodeSelection().size(), 1u);
    constexpr UINT kDeleteNode = 34127;
    // The command's state is asked for first: it has to be enabled while a node is selected.
    CCmdUI probe(kDeleteNode);
    probe.DoUpdate(tool, true);
    EXPECT_TRUE(probe.IsEnabled());
    // Sent to the tool itself and not through the view.
    tool->OnCmdMsg(kDeleteNode, CN_COMMAND, nullptr, nullptr);
    EXPECT_LT(frame->GetCurve().GetCurve(0).GetPointCount(), nodes);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(frame->GetCurve(), before);
}
