/*
 * Drags the guides of a two-column text frame past their limits and checks the column boxes that
 * result. The fixture leaves the frame's tool in object mode. One test then works through a table
 * of drags, undoing each so that the next case starts from the same boxes. The other asks the
 * guide hit test directly while the selection level, Ctrl and the frame's proxy flag change.
 */
#include "TextToolTestSupport.h"

#include "model/text/frames/ColumnProxy.h"
#include "platform/story/layout/CColumn.h"

using namespace TextToolTests;

namespace {

// The box is in the frame's own coordinates; Paper() shifts such a point onto the page.
CRect Box(Frame* frame, int column)
{
    return frame->GetTextColumns().at(size_t(column))->GetFlowBox();
}

} // namespace

class ColumnGuideTest : public TextToolTest
{
public:
    void SetUp() override
    {
        TextToolTest::SetUp();
        FrameAt(0)->SetColumnCount(2);
        // Both columns have to be laid out before a test reads their flow boxes.
        FrameAt(0)->GetFrameLayout()->FullUpdate();
        ClickInto(0, 0);
        ASSERT_TRUE(Tool());
        // The guides answer in object mode.
        Key(Qt::Key_Escape);
        ASSERT_TRUE(View().GetSelection()->IsObjectLevel());
    }
    // A paper point of the first frame's own coordinates.
    CPoint Paper(int x, int y) { return CPoint(kFrameLeft + x, kFrameTops[0] + y); }
    void DragGuide(const CPoint& from, const CPoint& to)
    {
        Harness().MoveTo(from);
        Harness().Drag(from, to);
        Harness().Settle();
    }
};

TEST_F(ColumnGuideTest, BlindsAndMarginsStopAtTheirLimitsAndEachDragIsOneStep)
{
    Frame* frame = FrameAt(0);
    const CRect first = Box(frame, 0);
    const CRect second = Box(frame, 1);
    struct Case
    {
        const char* what;
        CPoint from;
        CPoint to;
        int state;
        CRect firstAfter;
        CRect secondAfter;
    };
    const int midY = (first.top + first.bottom) / 2;
    const int midX = (first.left + first.right) / 2;
    const int quarterY = first.top + (first.bottom - first.top) / 4;
    // The limits give the expected boxes: a blind sent to first.bottom + 20000 ends at
    // first.bottom, a column of no height. The inner edge carries the second column's left edge
    // along by the same distance, second.Width() at most, so the gap between the columns keeps its
    // width.
    const Case cases[] = {
        {"a blind dragged down past the column's bottom stops at the bottom",
         Paper(midX, first.top), Paper(midX, first.bottom + 20000), FrameEditTool::StateColumnBlindTop,
         CRect(first.left, first.bottom, first.right, first.bottom), second},
        {"a blind dragged above the frame stops at its top", Paper(midX, first.top), Paper(midX, first.top - 50000),
         FrameEditTool::StateColumnBlindTop, CRect(first.left, 0, first.right, first.bottom), second},
        // Away from the frame's middle handle on that edge.
        {"the last column's right edge never passes the column's left", Paper(second.right, quarterY),
         Paper(second.left - 50000, quarterY), FrameEditTool::StateColumnMarginRight, first,
         CRect(second.left, second.top, second.left, second.bottom)},
        {"an inner edge cannot make the next column narrower than nothing", Paper(first.right, midY),
         Paper(kFrameWidth + 90000, midY), FrameEditTool::StateColumnMarginRight,
         CRect(first.left, first.top, first.right + second.Width(), first.bottom),
         CRect(second.left + second.Width(), second.top, second.right, second.bottom)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int steps = UndoCount();
        // In object mode without Ctrl: with it, the frame's own edge band,
        // where some of these guides lie, copies the frame instead.
        Harness().MoveTo(c.from);
        // HitTestAt takes client pixels, HitTestColumnGuides below a paper point. Checking the
        // state before the drag tells a guide that was not found from one that moved wrongly.
        Tool()->HitTestAt(CPoint(Harness().ToClient(c.from).x(), Harness().ToClient(c.from).y()), 0);
        EXPECT_EQ(Tool()->GetHitState(), c.state);
        DragGuide(c.from, c.to);
        EXPECT_EQ(Box(frame, 0), c.firstAfter);
        EXPECT_EQ(Box(frame, 1), c.secondAfter);
        EXPECT_EQ(UndoCount(), steps + 1);
        Document().GetCmdStack()->Undo();
        EXPECT_EQ(Box(frame, 0), first);
        EXPECT_EQ(Box(frame, 1), second);
    }
}

TEST_F(ColumnGuideTest, GuidesAnswerOnlyInObjectModeOrWithCtrlAndNeverOnHtmlFrames)
{
    Frame* frame = FrameAt(0);
    const CRect first = Box(frame, 0);
    const CPoint edge = Paper(first.right, (first.top + first.bottom) / 2);
    EXPECT_TRUE(Tool()->HitTestColumnGuides(frame, edge, 0));
    View().GetSelection()->SetObjectLevel(false);
    EXPECT_FALSE(Tool()->HitTestColumnGuides(frame, edge, 0));
    SetScriptedModifiers(Qt::ControlModifier);
    EXPECT_TRUE(Tool()->HitTestColumnGuides(frame, edge, 0));
    // Ctrl is still held and was enough just before, so this refusal comes from the flag.
    frame->SetStoryProxyFlag(true);
    EXPECT_FALSE(Tool()->HitTestColumnGuides(frame, edge, 0));
    // EXPECT goes on after a failure, so Ctrl is let go even when a check above fails.
    SetScriptedModifiers(Qt::NoModifier);
}
