/*
 * Checks the editing of text set along the sub-curves of a path: which sub-curve is current, how
 * Tab moves between them, what the start, end and offset handles do, what the pointer hits, and
 * how the caret is placed. The fixture builds a path text object, lays out its texts, puts it on
 * the layer and selects it, then takes whatever tool the view has made current. The tests then
 * drive that tool with keys and pointer moves, and compare the object's values, the undo stack and
 * the drawn frame. The tool pointer is null if another tool came up, so the tests assert it before
 * use.
 */
#include "tools/curve/CurveToolFixture.h"

#include <array>
#include <cmath>
#include <vector>

#include "commands/text/PathTextEditCmd.h"
#include "model/GoldenImage.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "settings/AppAttributesMgr.h"
#include "tools/connectors/PathTextEditTool.h"

namespace {

// Path text on sub-curves laid out around the view's middle, in the
// spread's coordinates (the object has no transform of its own), set in
// the fixed-metrics fonts.
class PathTextEditToolTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        CurveToolTest::SetUp();
        // The attribute is kept outside the fixture, so its old value is saved here and put back
        // in TearDown; otherwise the setting would leak into other tests.
        GetAppAttributes()->Get(CString(u"Solid Drag"), m_bSolid);
        GetAppAttributes()->Set(CString(u"Solid Drag"), false);
        // Snapping could pull a dragged handle away from the pointer, and the tests compare the
        // resulting positions with computed fractions of the path.
        harness.View().SetSnapping(false);
    }
    void TearDown() override
    {
        GetAppAttributes()->Set(CString(u"Solid Drag"), m_bSolid);
        CurveToolTest::TearDown();
    }

    // One text per sub-curve; null leaves that sub-curve without text.
    PathTextObject* AddPathText(const std::vector<V2DCurve>& curves, const std::vector<const char16_t*>& texts)
    {
        V2DPolyCurve path;
        for (const V2DCurve& curve : curves)
            path.AddCurve(curve);
        text = new PathTextObject(path);
        // The story root is lent to the object only while its texts are created off the layer; it
        // is taken back before the object is appended.
        text->SetStoryRootCache(harness.Document().GetStoryRoot());
        for (size_t i = 0; i < texts.size(); ++i) {
            // The index still advances past a null, so text i always belongs to sub-curve i.
            if (!texts[i])
                continue;
            PathTextCurve* curve = text->CreateCurve(int(i));
            // The font provider goes in before the text and the update, so the layout is measured
            // with the fixed metrics from the start. It is passed by address and belongs to the
            // fixture.
            curve->GetFirstLayout()->SetFontProvider(&fonts);
            curve->GetStory()->SetText(CString(texts[i]));
            curve->GetFirstLayout()->FullUpdate();
        }
        text->SetStoryRootCache(nullptr);
        layer->AppendChild(text);
        text->InvalidateBounds(250);
        harness.Hold(300);
        harness.View().RedrawAll(true);
        harness.Settle();
        // Selecting the object is what brings its editing tool up, so the current tool is read
        // only afterwards. A second call makes the text and tool members refer to the new object.
        Select(text);
        tool = dynamic_cast<PathTextEditTool*>(harness.CurrentTool());
        return text;
    }
    static V2DCurve Line(const CPoint& from, const CPoint& to)
    {
        V2DCurve curve;
        curve.StartCurve(from);
        curve.AddLine(to);
        return curve;
    }
    // An arch from left to right through the top.
    V2DCurve Arch()
    {
        V2DCurve curve;
        curve.StartCurve(At(-120, 40));
        curve.AddCubic(At(-80, -90), At(80, -90), At(120, 40), V2DCurve::Smooth, V2DCurve::Sharp);
        return curve;
    }
    // The spread point under a client point of the tool's handles.
    CPoint FromClient(const CPoint& client)
    {
        // The order matters: the client point becomes a paper point first, and only that can go
        // through the inverse of the spread's transform.
        CPoint paper = harness.View().ClientToPaper(client);
        Engine()->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(paper));
        return paper;
    }
    CPoint StartHandle()
    {
        CPoint client;
        double angle = 0;
        // The handle's angle is needed to find its shaft. The offset (0, 8) is turned by the
        // angle: at 0 the point lies 8 pixels straight below the handle's point, at a quarter turn
        // 8 pixels to its left.
        EXPECT_TRUE(tool->GetStartHandle(client, angle));
        // Into the arrow's shaft.
        return FromClient(CPoint(LONG(client.x - 8 * std::sin(angle)), LONG(client.y + 8 * std::cos(angle))));
    }
    // The caret is the view's overlay, which a fresh render leaves out.
    void ExpectFreshFrame()
    {
        if (tool->IsCaretShown())
            tool->DrawCaret(false);
        // What the partial redraws left on the screen must equal a complete render pixel for
        // pixel, so a handle or preview that was not erased fails here.
        EXPECT_TRUE(harness.Grab() == harness.FreshRender());
    }

    Story::FixedMetricsFontProvider fonts;
    PathTextObject* text = nullptr;
    PathTextEditTool* tool = nullptr;

private:
    bool m_bSolid = false;
};

TEST_F(PathTextEditToolTest, APathTextIsEditedWithItsOwnToolOnTheFirstPathWithText)
{
    // The first sub-curve has no text, so the tool must pass over index 0 and begin at 1.
    AddPathText({Line(At(-100, 0), At(100, 0)), Line(At(-100, 60), At(100, 60))}, {nullptr, u"Lower"});
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetCurrentPath(), 1);
    EXPECT_TRUE(tool->IsTextEditing());
    EXPECT_EQ(harness.View().GetTextSelection()->GetLayout(), text->FindCurve(1)->GetFirstLayout());
}

TEST_F(PathTextEditToolTest, TabAndShiftTabCycleThroughThePathsWithNoPathBetween)
{
    struct Row
    {
        int paths;
        std::vector<std::pair<bool, int>> keys; // Shift held, the current path after
    };
    // Forward, the paths wrap straight from 2 to 0. Backward, Shift+Tab from 0 first gives -1,
    // where no path is current, and the next one gives 2. Tab at -1 goes to 0, as the last row
    // shows.
    const Row rows[] = {
        // One path: Tab is typed into the text.
        {1, {{false, 0}}},
        {3, {{false, 1}, {false, 2}, {false, 0}, {true, -1}, {true, 2}, {true, 1}, {false, 2}}},
        {3, {{true, -1}, {false, 0}}},
    };
    for (const Row& row : rows) {
        std::vector<V2DCurve> curves;
        std::vector<const char16_t*> texts;
        for (int i = 0; i < row.paths; ++i) {
            curves.push_back(Line(At(-100, 30 * i), At(100, 30 * i)));
            texts.push_back(u"ab");
        }
        AddPathText(curves, texts);
        ASSERT_NE(tool, nullptr);
        ASSERT_EQ(tool->GetCurrentPath(), 0);
        for (const auto& [shift, expected] : row.keys) {
            // The modifier is given both as the held state and with the key event, so code that
            // reads either sees the same. The held state is cleared again so that it does not
            // reach the next key.
            Modifiers(shift ? Qt::ShiftModifier : Qt::NoModifier);
            Key(Qt::Key_Tab, shift ? Qt::ShiftModifier : Qt::NoModifier);
            Modifiers(Qt::NoModifier);
            EXPECT_EQ(tool->GetCurrentPath(), expected) << row.paths << " paths";
        }
        if (row.paths == 1)
            EXPECT_EQ(text->FindCurve(0)->GetStory()->GetText().ToQString().count(QLatin1Char('\t')), 1);
        // The object of this row is deselected so that the next row's selection brings up the tool
        // for its own object.
        harness.View().ClearSelection(false);
        harness.Settle();
    }
}

TEST_F(PathTextEditToolTest, CtrlTabTypesATabWhereTabChangesPath)
{
    AddPathText({Line(At(-100, 0), At(100, 0)), Line(At(-100, 60), At(100, 60))}, {u"ab", u"cd"});
    ASSERT_NE(tool, nullptr);
    Modifiers(Qt::ControlModifier);
    // With two paths a plain Tab would move to path 1. With Ctrl held the current path stays 0 and
    // its text gains exactly one tab.
    Key(Qt::Key_Tab, Qt::ControlModifier);
    Modifiers(Qt::NoModifier);
    EXPECT_EQ(tool->GetCurrentPath(), 0);
    EXPECT_EQ(text->FindCurve(0)->GetStory()->GetText().ToQString().count(QLatin1Char('\t')), 1);
}

TEST_F(PathTextEditToolTest, AClosedPathHasNoEndHandle)
{
    AddPathText({Polyline({At(-60, -40), At(60, -40), At(60, 40), At(-60, 40)}, true)}, {u"Round"});
    ASSERT_NE(tool, nullptr);
    CPoint client;
    double angle = 0;
    EXPECT_TRUE(tool->GetStartHandle(client, angle));
    // The end sits where the start is; only the start's handle is there.
    Hover(StartHandle());
    EXPECT_EQ(tool->GetDragState(), PathTextEditTool::StateStartHandle);
    // Moving the end halfway round takes it away from the start, so the check below is not decided
    // merely by the start's handle covering it.
    text->SetCurveEnd(0, 0.5);
    harness.Settle();
    CPoint end;
    // GetEndHandle still reports a position on a closed path; what must not happen is that the
    // pointer finds a handle there. The hover point is stepped into the shaft as in StartHandle().
    ASSERT_TRUE(tool->GetEndHandle(end, angle));
    Hover(FromClient(CPoint(LONG(end.x - 8 * std::sin(angle)), LONG(end.y + 8 * std::cos(angle)))));
    EXPECT_NE(tool->GetDragState(), PathTextEditTool::StateEndHandle);
}

TEST_F(PathTextEditToolTest, AStartHandleDragIsOneStepAndEscapeLeavesNone)
{
    AddPathText({Line(At(-100, 0), At(100, 0))}, {u"Text"});
    ASSERT_NE(tool, nullptr);
    const int steps = Stack().UndoSize();
    const QByteArray before = Bytes();
    // The path runs from x -100 to 100, so x 0 is half its length and the start becomes 0.5. The
    // target lies 20 below the line, so the pointer need not stay on the path.
    Drag(StartHandle(), At(0, 20));
    EXPECT_NEAR(text->GetCurveStart(0), 0.5, 0.02);
    ExpectFreshFrame();
    ExpectOneStep(before, steps, 1691);
    EXPECT_EQ(LastStep(), CString(u"Move Text Start Position"));

    ASSERT_TRUE(Stack().Undo());
    harness.Settle();
    EXPECT_NEAR(text->GetCurveStart(0), 0.0, 1e-9);
    // The drag is left open at x 50, about 0.75 along the path. The object already holds the new
    // start at this moment, so Escape has to put the old one back and not just drop a preview.
    Drag(StartHandle(), At(50, 0), Qt::NoModifier, false);
    EXPECT_GT(text->GetCurveStart(0), 0.6);
    Key(Qt::Key_Escape);
    // The button comes up after the drag was cancelled; this late release must neither move the
    // start nor add a step.
    Release(At(50, 0));
    EXPECT_NEAR(text->GetCurveStart(0), 0.0, 1e-9);
    EXPECT_EQ(Stack().UndoSize(), steps);
    EXPECT_TRUE(tool->IsTextEditing());
    ExpectFreshFrame();
}

TEST_F(PathTextEditToolTest, TheOffsetHandleSitsBehindTheStartAndIsMissingWithoutALine)
{
    AddPathText({Line(At(-100, 0), At(100, 0)), Line(At(-100, 60), At(100, 60))}, {u"Lift", nullptr});
    ASSERT_NE(tool, nullptr);
    CPoint q, dot, b, start;
    double angle = 0;
    ASSERT_TRUE(tool->GetOffsetHandle(q, dot, b));
    ASSERT_TRUE(tool->GetStartHandle(start, angle));
    // The guide begins a fixed number of pixels left of the start, at the same height, and its far
    // end b lies above it. With no adjustment made yet, the dot rests on the near end q.
    EXPECT_NEAR(q.x, start.x - PathTextEditTool::kOffsetGuidePixels, 1);
    EXPECT_EQ(q.y, start.y);
    EXPECT_EQ(dot, q);
    EXPECT_LT(b.y, q.y);
    // Dragged past the guide's far end: stored above 1, read as 1.
    const int steps = Stack().UndoSize();
    Drag(FromClient(dot), FromClient(CPoint(b.x, b.y - 40)));
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(LastStep(), LoadResString(1692));
    EXPECT_DOUBLE_EQ(text->GetCurveVerticalAdjust(0), 1.0);
    ExpectFreshFrame();
    // The other path's new text has no line laid out yet.
    tool->SetCurrentPath(1, true);
    // The start handle does not need a laid-out line, so it is still there when the offset handle
    // is refused.
    ASSERT_TRUE(tool->GetStartHandle(start, angle));
    EXPECT_FALSE(tool->GetOffsetHandle(q, dot, b));
}

TEST_F(PathTextEditToolTest, AClickOnAnEmptyPathStartsTextThereAndOnAPathWithTextEditsTheCurve)
{
    // Each path has a middle node at x 0, so x 50 falls within a segment, clear of the nodes.
    AddPathText({Polyline({At(-100, 0), At(0, 0), At(100, 0)}), Polyline({At(-100, 60), At(0, 60), At(100, 60)})},
                {u"Top", nullptr});
    ASSERT_NE(tool, nullptr);
    Hover(At(50, 60));
    EXPECT_EQ(tool->GetDragState(), PathTextEditTool::StateEmptyPath);
    QuickClick(At(50, 60));
    EXPECT_EQ(tool->GetCurrentPath(), 1);
    ASSERT_NE(text->FindCurve(1), nullptr);
    // The text starts where the click fell: x 50 is 150 of the path's 200 units, or 0.75.
    EXPECT_NEAR(text->FindCurve(1)->GetStart(), 0.75, 0.02);
    EXPECT_EQ(harness.View().GetTextSelection()->GetLayout(), text->FindCurve(1)->GetFirstLayout());
    // The path with text, away from its text and handles: the curve.
    Hover(At(90, 0));
    EXPECT_EQ(tool->GetDragState(), PathTextEditTool::StateOverCurve);
    // The hit path is independent of the current one, which is still 1 after the click.
    EXPECT_EQ(tool->GetHitPath(), 0);
}

TEST_F(PathTextEditToolTest, CtrlLeavesTheCurveOutSoTheHandleWins)
{
    AddPathText({Line(At(-100, 0), At(100, 0))}, {u"Text"});
    ASSERT_NE(tool, nullptr);
    // Just below the first node, inside its square and the start arrow's.
    CPoint start;
    double angle = 0;
    ASSERT_TRUE(tool->GetStartHandle(start, angle));
    const CPoint below = FromClient(CPoint(start.x, start.y + 2));
    Hover(below);
    EXPECT_EQ(tool->GetDragState(), PathTextEditTool::StateOverCurve);
    // The pointer leaves the spot in between, so coming back with Ctrl is a real move onto it.
    Hover(At(0, 50));
    Hover(below, Qt::ControlModifier);
    Modifiers(Qt::NoModifier);
    EXPECT_EQ(tool->GetDragState(), PathTextEditTool::StateStartHandle);
}

TEST_F(PathTextEditToolTest, DeletingTheCurrentPathIsOneSnapshotAndThePathBeforeBecomesCurrent)
{
    AddPathText({Line(At(-100, 0), At(100, 0)), Line(At(-100, 60), At(100, 60))}, {u"Top", u"Low"});
    ASSERT_NE(tool, nullptr);
    Key(Qt::Key_Tab);
    ASSERT_EQ(tool->GetCurrentPath(), 1);
    const int steps = Stack().UndoSize();
    // The edit is handed to the tool as a finished path with one sub-curve fewer, so no node has
    // to be selected and deleted by hand. The copy leaves the object's own path untouched until
    // ApplyEdit.
    V2DPolyCurve curves = *text->GetPath();
    V2DPolyCurve fewer;
    fewer.AddCurve(curves.GetCurve(0));
    tool->ApplyEdit(PolyCurveEditor::EditDeleteNode, fewer);
    harness.Settle();
    EXPECT_EQ(tool->GetCurrentPath(), 0);
    // The path and its text must go together: a text left without a sub-curve would show as a
    // count of 2 on the next line.
    EXPECT_EQ(text->GetPath()->GetCount(), 1);
    EXPECT_EQ(text->GetCurveCount(), 1);
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_EQ(LastStep(), PathTextEditCmd(PolyCurveEditor::EditDeleteNode, 0, 0.0).GetDescription(100));
    EXPECT_NE(LastStep(), LoadResString(1552));
    ASSERT_TRUE(Stack().Undo());
    harness.Settle();
    // The undo must bring back the sub-curve and its text at the same index, so the words are
    // checked as well as the counts.
    EXPECT_EQ(text->GetPath()->GetCount(), 2);
    ASSERT_EQ(text->GetCurveCount(), 2);
    ASSERT_NE(text->FindCurve(1), nullptr);
    EXPECT_EQ(text->FindCurve(1)->GetStory()->GetText(), CString(u"Low"));
    ASSERT_TRUE(Stack().Redo());
    harness.Settle();
    ASSERT_EQ(text->GetCurveCount(), 1);
    // Redo has to remove the second path again and leave the first one's text where it was.
    EXPECT_EQ(text->FindCurve(0)->GetStory()->GetText(), CString(u"Top"));
}

TEST_F(PathTextEditToolTest, AResizeShowsThePathWhereTheDragTakesIt)
{
    AddPathText({Line(At(-100, 0), At(100, 0))}, {u"Te"});
    ASSERT_NE(tool, nullptr);
    CRect bounds;
    std::array<CRect, 8> handles;
    tool->GetHandleRects(bounds, *harness.View().GetSelection(), handles, true);
    // The top right corner: far from the path's end node.
    CPoint corner = handles[0].CenterPoint();
    // The y axis points down, so a centre replaces the current one only when it is at least as far
    // right and at least as high. That ends at the top right corner whatever order the handles
    // come in.
    for (const CRect& handle : handles) {
        const CPoint centre = handle.CenterPoint();
        if (centre.x >= corner.x && centre.y <= corner.y)
            corner = centre;
    }
    const QImage before = harness.Grab();
    // Stretched to the right only: the path stays on its row, 60 pixels longer.
    const CPoint stretch = At(60, 0) - At(0, 0);
    Drag(corner, corner + stretch, Qt::NoModifier, false);
    const QImage during = harness.Grab();
    // The old path ended at x 100 and the stretched one reaches 160. The strip from 115 to 145
    // lies between the two ends, so a change there comes from the line itself and not from an end
    // node.
    const QPoint from = harness.ToClient(Paper(At(115, 0))), to = harness.ToClient(Paper(At(145, 0)));
    int changed = 0;
    for (int x = from.x(); x <= to.x(); ++x)
        for (int y = from.y() - 1; y <= from.y() + 1; ++y)
            changed += during.pixel(x, y) != before.pixel(x, y);
    EXPECT_GT(changed, 8) << "nothing drawn along the stretched path";
    Key(Qt::Key_Escape);
    // After the cancelled resize the frame must match a fresh render, so no trace of the stretched
    // path may remain.
    Release(corner + stretch);
    ExpectFreshFrame();
}

TEST_F(PathTextEditToolTest, TheCaretTiltsWithThePath)
{
    AddPathText({Line(At(-100, 100), At(100, -100))}, {u"Slope"});
    ASSERT_NE(tool, nullptr);
    const std::vector<CPoint>& caret = tool->GetCaretPointsShown();
    ASSERT_EQ(caret.size(), 2u);
    // Across a path rising at 45 degrees, the caret leans the same way.
    const double dx = caret[1].x - caret[0].x, dy = caret[1].y - caret[0].y;
    // The path rises to the right, which is -45 degrees with y pointing down. The caret stands
    // across it at +45 degrees, so its first point is the upper end.
    EXPECT_NEAR(std::atan2(dy, dx), -3.14159265 / 4 + 3.14159265 / 2, 0.05);
}

TEST_F(PathTextEditToolTest, TheCaretHasTheHeightOfTheTextTypedAtIt)
{
    // Large text, then small text on the same line: the line is as tall as
    // the large text, the caret after the small text as tall as that text.
    AddPathText({Line(At(-150, 0), At(150, 0))}, {u"Big"});
    ASSERT_NE(tool, nullptr);
    Story::CStory* story = text->FindCurve(0)->GetStory();
    Story::CGlyphAttsFlat big, small;
    big.Set(Story::GlyphInt::Size, 40000);
    small.Set(Story::GlyphInt::Size, 10000);
    // The text is set again with explicit sizes, replacing the unsized one from AddPathText.
    story->SetText(CString(u"Big"), Story::CGlyphAtts::Make(big));
    story->InsertText(3, CString(u"small"), Story::CGlyphAtts::Make(small));
    Story::CLayout* layout = text->FindCurve(0)->GetFirstLayout();
    // The layout has to catch up with the story before caret positions are read from it.
    layout->FullUpdate();
    Story::CSelection* selection = harness.View().GetTextSelection();
    ASSERT_NE(selection, nullptr);
    // Moves the caret to the offset and measures the distance between its two ends, so the result
    // does not depend on the slope of the path.
    const auto caretLength = [&](int offset) {
        selection->SetCaret(story->ToLogPos(offset));
        CPoint points[2];
        EXPECT_TRUE(tool->GetCaretPoints(layout->MapToLayout(story->ToLogPos(offset)), points));
        return std::hypot(double(points[1].x - points[0].x), double(points[1].y - points[0].y));
    };
    // Offset 2 lies inside the three large letters, offset 8 after the five small ones. The sizes
    // are 4 to 1, and the factor 3.5 leaves room for rounding.
    const double afterBig = caretLength(2);
    const double afterSmall = caretLength(8);
    EXPECT_GT(afterBig, 3.5 * afterSmall) << afterBig << " against " << afterSmall;
}

TEST_F(PathTextEditToolTest, TheHandlesOnACurvedPath)
{
    // The zoom is fixed before anything is built, because the picture is compared with a stored
    // image.
    harness.View().SetZoom(1, 1);
    harness.Settle();
    AddPathText({Arch()}, {u"Over the hill"});
    ASSERT_NE(tool, nullptr);
    // Start, end and offset all leave their default places, so each handle stands apart in the
    // picture.
    text->SetCurveStart(0, 0.1);
    text->SetCurveEnd(0, 0.8);
    text->SetCurveVerticalAdjust(0, 0.5);
    text->InvalidateBounds(250);
    harness.Hold(300);
    harness.View().RedrawAll(true);
    harness.Settle();
    // The pointer is parked below the arch, whose lowest points are at y 40.
    Hover(At(0, 120));
    // The caret blinks: left out.
    if (tool->IsCaretShown())
        tool->DrawCaret(false);
    ExpectMatchesGolden(harness.Grab(), "tools/path-text-handles.png");
}

} // namespace
