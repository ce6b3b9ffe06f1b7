/*
 * Draws with the pen, freehand and line tools that make path text, then checks that the drawn
 * curve ends up as a path text object in a single undo step. Input goes through the curve tool
 * fixture; results are read back from the view's selection, the children of the layer and the undo
 * stack. A test takes its step count, dump or bytes just before the action it measures, so the
 * order of those lines matters. The last test covers the commands that choose the tools.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/shapes/QuickShape.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/mfc/CCmdUI.h"
#include "support/document/DocumentDump.h"
#include "tools/curve/BezierTool.h"
#include "tools/curve/CurveToolFixture.h"
#include "tools/place/PathTextBezierTool.h"
#include "tools/place/PathTextFreehandTool.h"
#include "tools/place/PathTextLineTool.h"

namespace {

class PathTextToolsTest : public CurveToolTest
{
public:
    // Gives null when the single selected object is of another type, so callers assert on it
    // before using it.
    PathTextObject* SelectedText()
    {
        return dynamic_cast<PathTextObject*>(harness.View().GetSelection()->GetSingleObject());
    }
    // Counts direct children of the layer only; an object nested deeper is not seen. IsKindOf also
    // accepts classes derived from the kind asked for.
    int Count(const CRuntimeClass* kind)
    {
        int count = 0;
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* object = dynamic_cast<DrawObject*>(child); object && object->IsKindOf(kind))
                ++count;
        return count;
    }
    // Gives 25 points along an arc from angle 0 to the given angle, then the last point. With 6.0
    // and radius 60 the arc starts at (60, 0) and stops near (58, -17), just short of a full turn,
    // so the last point decides how near the stroke ends to its start.
    std::vector<CPoint> Circle(double to, double radius, CPoint last)
    {
        std::vector<CPoint> points;
        for (int i = 0; i <= 24; ++i) {
            const double a = to * i / 24;
            points.push_back(At(radius * std::cos(a), radius * std::sin(a)));
        }
        points.push_back(last);
        return points;
    }
};

} // namespace

TEST_F(PathTextToolsTest, EscAfterTwoPenSegmentsGivesPathTextInOneStepAndUndoBringsTheCurveBack)
{
    harness.View().ClearSelection(false);
    Use("PathTextBezierTool");
    auto* pen = dynamic_cast<BezierTool*>(harness.CurrentTool());
    ASSERT_NE(pen, nullptr);
    pen->SetCreationType(BezierTool::CreateLine);
    for (const CPoint& node : {At(-80, 0), At(0, -40), At(80, 0)})
        QuickClick(node);
    auto* drawn = dynamic_cast<PolyCurveObject*>(harness.View().GetSelection()->GetSingleObject());
    ASSERT_NE(drawn, nullptr);
    // Read after the clicks, so the comparisons below measure the conversion alone and not the
    // drawing of the curve.
    const int steps = Stack().UndoSize();
    const std::string curveOnly = DocumentDump::DumpDocument(harness.Document());
    Key(Qt::Key_Escape);
    PathTextObject* text = SelectedText();
    ASSERT_NE(text, nullptr);
    // The pointer to the curve is still read after the conversion and again after Undo, so the
    // test relies on the removed object staying alive. A null parent shows that it has left the
    // tree.
    EXPECT_EQ(drawn->GetParent(), nullptr);
    EXPECT_EQ(Count(RUNTIME_CLASS(PolyCurveObject)), 0);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_NE(drawn->GetParent(), nullptr);
    EXPECT_EQ(Count(RUNTIME_CLASS(PathTextObject)), 0);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, curveOnly, DocumentDump::DumpDocument(harness.Document()));
}

TEST_F(PathTextToolsTest, EscWithAShapeSelectedLeavesTheShape)
{
    // A shape the pen finds selected is no drawing of its own to convert.
    auto* shape = new QuickShape;
    shape->SetShapeType(0);
    shape->FitToRect(CRect(At(-80, 40), At(80, 90)), true);
    layer->AppendChild(shape);
    harness.Hold(300);
    harness.Settle();
    Select(shape);
    Use("PathTextBezierTool");
    const int steps = Stack().UndoSize();
    Key(Qt::Key_Escape);
    EXPECT_EQ(Stack().UndoSize(), steps);
    EXPECT_NE(shape->GetParent(), nullptr);
    EXPECT_EQ(Count(RUNTIME_CLASS(PathTextObject)), 0);
}

TEST_F(PathTextToolsTest, AFreehandPathClosesInsideTheSixPixelSquare)
{
    struct Row
    {
        const char* name;
        CPoint last;
        bool closed;
    };
    // Both strokes start at (60, 0). An end at (62, 1) is 2 and 1 pixels off and closes the path;
    // an end at (60, 10) is 10 pixels off vertically and leaves it open.
    const Row rows[] = {
        {"ends two pixels from its start", At(62, 1), true},
        {"ends ten pixels away", At(60, 10), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        harness.View().ClearSelection(false);
        Use("PathTextFreehandTool");
        // Read again for each row, because the text made by the row before is not undone.
        const int steps = Stack().UndoSize();
        Stroke(Circle(6.0, 60, row.last));
        PathTextObject* text = SelectedText();
        ASSERT_NE(text, nullptr);
        ASSERT_GT(text->GetPath()->GetCount(), 0);
        EXPECT_EQ(text->GetPath()->GetCurve(0).IsClosed(), row.closed);
        EXPECT_EQ(Stack().UndoSize(), steps + 1);
    }
}

TEST_F(PathTextToolsTest, AStraightPathBecomesTextAndAClickMakesNothing)
{
    harness.View().ClearSelection(false);
    Use("PathTextLineTool");
    const QByteArray before = Bytes();
    const int steps = Stack().UndoSize();
    QuickClick(At(0, 0));
    ExpectNoStep(before, steps);
    // Chosen afresh, so the drag does not depend on which tool the click left current.
    Use("PathTextLineTool");
    Drag(At(-60, 20), At(60, -20));
    PathTextObject* text = SelectedText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetPath()->GetCurve(0).GetPointCount(), 2);
    EXPECT_EQ(Count(RUNTIME_CLASS(PolyCurveObject)), 0);
    // The count dates from before the click, so one step more covers click and drag together.
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(Bytes(), before);
}

TEST_F(PathTextToolsTest, TheToolCommandsShowTheirToolPressedAndNotThePointer)
{
    const std::pair<UINT, const char*> commands[] = {
        {35154, "PathTextBezierTool"}, {35155, "PathTextFreehandTool"}, {35156, "PathTextLineTool"}};
    for (const auto& [id, name] : commands) {
        SCOPED_TRACE(id);
        harness.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        ASSERT_NE(harness.CurrentTool(), nullptr);
        EXPECT_STREQ(harness.CurrentTool()->GetRuntimeClass()->m_lpszClassName, name);
        // The last id equals none of the three commands, so it has to stay unpressed in each
        // round.
        for (const UINT other : {35154u, 35155u, 35156u, 34993u}) {
            CCmdUI ui(other);
            ui.DoUpdate(&harness.View(), true);
            EXPECT_EQ(ui.GetCheck(), other == id ? 1 : 0) << other;
        }
    }
}
