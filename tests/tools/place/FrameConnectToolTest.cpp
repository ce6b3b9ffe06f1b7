/*
 * Checks a tool that links text frames so that a story runs on from one to the next, and that
 * breaks such links. Helpers add frames straight to the layer, find a point inside a frame and
 * start the tool with a source frame selected. The tests hover and click on other frames, on the
 * page or on the source, and read the drag state, status text, cursor, frame chain and undo depth.
 * The source has to be selected before the tool is chosen, since nothing else tells the tool where
 * a link begins.
 */
#include <gtest/gtest.h>

#include <QCursor>

#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "support/document/DocumentDump.h"
#include "tools/curve/CurveToolFixture.h"
#include "tools/place/FrameConnectTool.h"
#include "tools/place/FrameTool.h"

namespace {

class FrameConnectToolTest : public CurveToolTest
{
public:
    // Builds a frame of 60 by 30 pixels. A null text leaves the story empty, which the tool tells
    // apart from a frame with words. The frame is laid out and the view redrawn before it is
    // returned, so it can be hovered over at once.
    Frame* AddFrame(const CPoint& topLeft, const char16_t* text = nullptr, bool html = false)
    {
        auto* frame = new Frame;
        frame->AttachStoryLayout(harness.Document().GetStoryRoot(), nullptr);
        frame->SetStoryProxyFlag(html);
        frame->FitToRect(CRect(topLeft, CPoint(topLeft.x + 60 * px, topLeft.y + 30 * px)), false);
        // A column count is set if fitting the frame has left it without columns, and this is done
        // before the story of column 0 is asked for.
        if (frame->HasNoColumns())
            frame->SetColumnCount(1);
        if (text)
            frame->GetStory(0)->SetText(CString(text));
        layer->AppendChild(frame);
        frame->GetFrameLayout()->FullUpdate();
        frame->InvalidateBounds(250);
        harness.Hold(300);
        harness.View().RedrawAll(true);
        harness.Settle();
        return frame;
    }
    // Takes the frame's box into spread coordinates and gives its middle. For a frame added at
    // (-150, -120) that is about (-120, -105) in pixels from the middle of the view.
    CPoint Inside(Frame* frame)
    {
        CRect box(frame->GetPathBBox(true));
        frame->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
        box.NormalizeRect();
        return box.CenterPoint();
    }
    FrameConnectTool* Start(Frame* source)
    {
        Select(source);
        auto* tool = dynamic_cast<FrameConnectTool*>(Use("FrameConnectTool"));
        // A fatal check cannot be used in a function that returns a value, so a failed cast is
        // reported here and the null still goes back to the caller.
        EXPECT_NE(tool, nullptr);
        return tool;
    }
    CString Status(FrameConnectTool* tool)
    {
        CString text;
        tool->GetStatusText(text);
        return text;
    }
    QImage CursorOf(FrameConnectTool* tool)
    {
        QCursor cursor;
        tool->GetCursor(cursor);
        return cursor.pixmap().toImage();
    }
};

} // namespace

TEST_F(FrameConnectToolTest, TheHoverStateNamesWhatAClickWouldDo)
{
    Frame* source = AddFrame(At(-150, -120));
    Frame* empty = AddFrame(At(-60, -120));
    Frame* withText = AddFrame(At(30, -120), u"some words");
    Frame* html = AddFrame(At(-150, 0), nullptr, true);
    // Two frames of another story's chain.
    Frame* chainStart = AddFrame(At(-60, 0));
    Frame* chained = AddFrame(At(30, 0));
    // The new frame first lets go of its own layout and is then attached behind chainStart's. The
    // check below makes sure that the chain exists before the tool is asked about it.
    chained->DetachColumnsFromLayout();
    chained->AttachStoryLayout(harness.Document().GetStoryRoot(), chainStart->GetFrameLayout());
    ASSERT_TRUE(chained->IsChained());
    struct Row
    {
        const char* name;
        CPoint at;
        int state;
        UINT text;
        UINT cursor;
    };
    // Neither text nor cursor alone tells the cases apart. The page and the frames that cannot be
    // linked share text 2974 but differ in cursor, while an empty frame and a chained one share
    // cursor 17013 but differ in text.
    const Row rows[] = {
        {"an empty frame", Inside(empty), FrameConnectTool::kOverEmptyFrame, 2976, 17013},
        {"a frame with text", Inside(withText), FrameConnectTool::kOverFrameWithText, 2975, 17012},
        {"the page", At(100, 100), FrameConnectTool::kOverPage, 2974, 17009},
        {"an HTML frame", Inside(html), FrameConnectTool::kNotLinkable, 2974, 17011},
        {"a frame in another chain", Inside(chained), FrameConnectTool::kOverChainedFrame, 2973, 17013},
        {"the unlinked source itself", Inside(source), FrameConnectTool::kNotLinkable, 2974, 17011},
    };
    FrameConnectTool* tool = Start(source);
    // One tool serves for the whole table, because hovering changes no document and the tool stays
    // chosen.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Hover(row.at);
        EXPECT_EQ(tool->GetDragState(), row.state);
        EXPECT_EQ(Status(tool), LoadResString(row.text));
        EXPECT_EQ(CursorOf(tool), CXTPCursorManager::LoadCursorW(row.cursor).pixmap().toImage());
    }
}

TEST_F(FrameConnectToolTest, LinkingAFrameWithTextMergesItInTheSameStep)
{
    Frame* source = AddFrame(At(-150, -120), u"first");
    Frame* target = AddFrame(At(30, -120), u"second");
    const std::string before = DocumentDump::DumpDocument(harness.Document());
    const int steps = Stack().UndoSize();
    Start(source);
    Hover(Inside(target));
    QuickClick(Inside(target));
    EXPECT_EQ(source->GetNextFrame(), target);
    // Find gives -1 when the words are missing, so 0 or more means that they were merged into the
    // source's story.
    EXPECT_EQ(source->GetStory(0)->GetText().Find(CString(u"second")) >= 0, true);
    // Both frames must hold the very same story object, not two stories with equal text.
    EXPECT_EQ(source->GetStory(0), target->GetStory(0));
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    // After a link is made the tool gives way to another one, which is why the next test starts it
    // again before a second gesture.
    EXPECT_STRNE(harness.CurrentTool()->GetRuntimeClass()->m_lpszClassName, "FrameConnectTool");
    // A single undo has to take back the link and the merged text together.
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(source->GetNextFrame(), nullptr);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(harness.Document()));
}

TEST_F(FrameConnectToolTest, ClickingTheSourceOfAChainBreaksItAndTheNextFrameDoesNothing)
{
    Frame* source = AddFrame(At(-150, -120), u"first");
    Frame* next = AddFrame(At(30, -120));
    FrameConnectTool* tool = Start(source);
    Hover(Inside(next));
    QuickClick(Inside(next));
    ASSERT_EQ(source->GetNextFrame(), next);
    // The depth with the link in place: a click on the next frame must leave it so, and breaking
    // the chain must add one.
    const int linked = Stack().UndoSize();

    tool = Start(source);
    Hover(Inside(next));
    EXPECT_EQ(tool->GetDragState(), FrameConnectTool::kOverNextFrame);
    EXPECT_EQ(Status(tool), LoadResString(2971));
    // The two frames are linked already, so this click has nothing to do and must not leave an
    // empty step.
    QuickClick(Inside(next));
    EXPECT_EQ(Stack().UndoSize(), linked);

    tool = Start(source);
    Hover(Inside(source));
    EXPECT_EQ(tool->GetDragState(), FrameConnectTool::kOverSourceInChain);
    // Clicking the source itself breaks the link that starts there.
    QuickClick(Inside(source));
    EXPECT_FALSE(source->IsChained());
    EXPECT_EQ(Stack().UndoSize(), linked + 1);
}

TEST_F(FrameConnectToolTest, EmptyPageHandsOverToTheFrameToolWhoseFrameContinuesTheStory)
{
    Frame* source = AddFrame(At(-150, -120), u"first");
    Start(source);
    Hover(At(0, 40));
    // Read after the hover and before the drag, so the difference covers the making of the frame
    // and its link.
    const int steps = Stack().UndoSize();
    Drag(At(0, 40), At(80, 90));
    // A new frame is appended at the end of the layer. The source was last before the drag, so the
    // test also makes sure that this is not the source.
    auto* made = dynamic_cast<Frame*>(layer->GetLastChild());
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made, source);
    EXPECT_EQ(source->GetNextFrame(), made);
    // Drawing the frame and linking it to the source share one step, so one undo ends the link as
    // well.
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(source->GetNextFrame(), nullptr);
}
