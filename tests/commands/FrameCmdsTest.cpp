/*
 * Runs the text frame commands against a small document of three frames and checks the result,
 * Undo and Redo. FrameDocument builds that document, and its Check passes a command with a
 * selected frame to CheckUndoRedo along with a lambda that inspects the done state. Check leaves
 * the command done, so later checks in a test start from what earlier ones changed, and an
 * explicit Undo afterwards takes back the last command. The last two tests use CmdTransaction
 * directly: one selects no frame, the other needs an active text cursor.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "commands/CmdTransaction.h"
#include "commands/text/FrameCmd.h"
#include "commands/text/FrameConnectionCmd.h"
#include "commands/text/FrameMarginsCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Selection.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "CommandTestSupport.h"

namespace {

// Text frames after the fixture's object "A": a chain of two ("F1", "F2")
// and a frame of its own ("F3").
struct FrameDocument
{
    FrameDocument()
    {
        // The variable moves on to each new frame, so every insertion goes behind the one before
        // and the order is A, F1, F2, F3.
        DrawObject* a = fixture.Find(u"A");
        FrameLayout* chain = nullptr;
        const char16_t* labels[] = {u"F1", u"F2", u"F3"};
        for (int i = 0; i < 3; ++i) {
            auto* frame = new Frame;
            frame->SetLabel(labels[i]);
            frame->SetSize(CSize(200000, 100000));
            // For F1 the chain is still null, so it gets a layout of its own; F2 joins F1's
            // layout; F3 passes null again and stays separate.
            frame->AttachStoryLayout(&Doc().GetTextRoot(), i == 2 ? nullptr : chain);
            frame->SetColumnCount(2);
            frame->GetFrameLayout()->SetFontProvider(&fonts);
            if (i == 0)
                chain = frame->GetFrameLayout();
            a->InsertAfter(frame);
            a = frame;
            frames[i] = frame;
        }
        // Set once both frames are linked: F1's text is the story that F2 shares.
        frames[0]->SetText(CString(u"A chained story"));
        frames[2]->SetText(CString(u"Its own story"));
    }
    DornelDoc& Doc() { return fixture.GetDocument(); }
    // Runs the command on the frame through the document's stack, checks the
    // dump against Undo and Redo, and leaves the command done.
    void Check(SelectionCmd* command, Frame* selected, const std::function<void()>& checkDone)
    {
        CheckUndoRedo(Doc(), command, Selection(&Doc(), selected), checkDone);
    }

    // Declared before the fixture and so destroyed after it, because the layouts in the fixture's
    // document were given a pointer to this provider.
    Story::FixedMetricsFontProvider fonts;
    DocumentFixture fixture;
    Frame* frames[3] = {};
};

} // namespace

// The constructor's arguments choose the kind of change: a column index with a box, a column count
// with gap and wrap flag, one int for vertical alignment, or four ints for padding.
TEST(FrameCmdsTest, FrameMarginsOfEachKindUndoAndRedoExactly)
{
    FrameDocument doc;
    Frame* frame = doc.frames[0];
    const CRect box(frame->GetBBox(true));

    // The left margin is measured from the frame's own edge: box.left + 3000 gives 3000. The right
    // margin stays 0, since column 0 is not the last of the two.
    doc.Check(new FrameMarginsCmd(0, CRect(box.left + 3000, 1000, 90000, 99000)), frame, [&] {
        EXPECT_EQ(frame->GetLeftMargin(), 3000);
        EXPECT_EQ(frame->GetRightMargin(), 0);
        EXPECT_EQ(frame->GetColumnFlowBox(0), CRect(3000, 1000, 90000, 99000));
    });
    // A middle column changes neither margin.
    frame->SetColumnCount(3);
    doc.Check(new FrameMarginsCmd(1, CRect(80000, 0, 120000, 100000)), frame, [&] {
        // The 3000 is still there from the first command, which Check left done.
        EXPECT_EQ(frame->GetLeftMargin(), 3000);
        EXPECT_EQ(frame->GetRightMargin(), 0);
    });
    // Columns without touching the wrap flag send no text-wrap hint.
    auto* columns = new FrameMarginsCmd(4, 2000, true);
    doc.Check(columns, frame, [&] {
        EXPECT_EQ(frame->GetTextColumns().size(), 4u);
        EXPECT_EQ(frame->GetColumnGap(), 2000);
        EXPECT_FALSE(columns->WrapChanged());
    });
    // The wrap flag was true until now, as the command before passed true without a change;
    // passing false is what makes WrapChanged true.
    auto* unwrapped = new FrameMarginsCmd(1, 0, false);
    doc.Check(unwrapped, frame, [&] {
        EXPECT_FALSE(frame->GetTextWrap());
        EXPECT_TRUE(unwrapped->WrapChanged());
    });
    doc.Check(new FrameMarginsCmd(2), frame, [&] { EXPECT_EQ(frame->GetVAlignment(), 2); });
    auto* padding = new FrameMarginsCmd(1, 2, 3, 4);
    doc.Check(padding, frame, [&] { EXPECT_EQ(frame->GetPadding(), CRect(1, 2, 3, 4)); });
    EXPECT_EQ(padding->GetDescription(0), LoadResString(1608));
}

TEST(FrameCmdsTest, FrameSwitchesHtmlModeAndOverflowAndSwapsBack)
{
    FrameDocument doc;
    Frame* frame = doc.frames[2];
    auto* html = new FrameCmd;
    html->SetHtmlFrame(true);
    doc.Check(html, frame, [&] { EXPECT_TRUE(frame->IsHtmlFrame()); });
    auto* overflow = new FrameCmd;
    overflow->SetOverflowOption(3);
    doc.Check(overflow, frame, [&] { EXPECT_EQ(frame->GetHtmlTextOverflowOption(), 3); });
    // This command describes itself with an empty string, whereas the padding command above has a
    // text from the resources.
    EXPECT_TRUE(overflow->GetDescription(0).IsEmpty());
}

TEST(FrameCmdsTest, ConnectingLinksAfterTheSelectedFrameAndUndoPutsItBack)
{
    FrameDocument doc;
    Frame* first = doc.frames[0];
    Frame* loose = doc.frames[2];
    // Kept to show by pointer that Undo gives the frame its former layout back and not a newly
    // made one.
    FrameLayout* own = loose->GetFrameLayout();
    auto* connect = new FrameConnectionCmd(loose, true);
    doc.Check(connect, first, [&] {
        // An ASSERT in this lambda leaves only the lambda; the checks after doc.Check still run.
        ASSERT_EQ(first->GetFrameLayout()->GetFrameCount(), 3);
        EXPECT_EQ(first->GetFrameLayout()->GetFrame(1), loose);
        EXPECT_EQ(loose->GetStory(0), first->GetStory(0));
        // Each frame has two columns: F1 holds 0 and 1, so the newly linked F3 starts at 2 and F2
        // moves on to 4.
        EXPECT_EQ(first->GetFrameLayout()->Find(loose->GetFirstColumn()), 2);
    });
    EXPECT_EQ(connect->GetDescription(0), LoadResString(1821));
    ASSERT_TRUE(doc.Doc().GetCmdStack()->Undo());
    EXPECT_EQ(loose->GetFrameLayout(), own);
    EXPECT_EQ(first->GetFrameLayout()->GetFrameCount(), 2);
    EXPECT_TRUE(connect->IsUndone());
}

TEST(FrameCmdsTest, DisconnectingGivesAnEmptyStoryOfItsOwnAndUndoRelinksInPlace)
{
    FrameDocument doc;
    Frame* first = doc.frames[0];
    Frame* second = doc.frames[1];
    FrameLayout* chain = first->GetFrameLayout();
    // Counted before the command, so that the lambda can tell one added story from two after Redo.
    const int stories = doc.Doc().GetTextRoot().GetStoryCount();
    auto* disconnect = new FrameConnectionCmd(first, false);
    // The selection is F2, yet the frame taken out is F1, the one given to the constructor.
    doc.Check(disconnect, second, [&] {
        EXPECT_NE(first->GetFrameLayout(), chain);
        EXPECT_EQ(first->GetFrameLayout(), disconnect->GetOwnLayout());
        EXPECT_TRUE(first->GetText().IsEmpty());
        EXPECT_EQ(chain->GetFrameCount(), 1);
        // The story stays with the chain, so F2 alone now holds the whole text, although it was
        // set through F1.
        EXPECT_EQ(second->GetText(), CString(u"A chained story"));
        // Redo gives the same story back, not one more.
        EXPECT_EQ(doc.Doc().GetTextRoot().GetStoryCount(), stories + 1);
    });
    EXPECT_EQ(disconnect->GetDescription(0), LoadResString(2010));
    ASSERT_TRUE(doc.Doc().GetCmdStack()->Undo());
    EXPECT_EQ(first->GetFrameLayout(), chain);
    // F1 must return to the head of the chain, with its first column at 0 again; linking it behind
    // F2 would give index 1 and column 2.
    EXPECT_EQ(chain->IndexOfFrame(first), 0);
    EXPECT_EQ(chain->Find(first->GetFirstColumn()), 0);
    EXPECT_EQ(first->GetText(), CString(u"A chained story"));
}

TEST(FrameCmdsTest, ASelectionWithoutAFrameChangesNothing)
{
    FrameDocument doc;
    const std::string before = DocumentDump::DumpDocument(doc.Doc());
    Selection selection(&doc.Doc(), doc.fixture.Find(u"A"));
    for (SelectionCmd* command :
         {static_cast<SelectionCmd*>(new FrameMarginsCmd(2)), static_cast<SelectionCmd*>(new FrameCmd),
          static_cast<SelectionCmd*>(new FrameConnectionCmd(doc.frames[2], true))}) {
        CmdTransaction transaction(&doc.Doc(), CString(u"Frame"));
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), &selection);
    }
    EXPECT_EQ(DocumentDump::DumpDocument(doc.Doc()), before);
}

namespace {

// Stands in for the program's text view and hands out whatever pointers the test has stored in it.
struct ActiveView : IActiveTextView
{
    bool GetActiveView(CDocument*& document, Story::CSelection*& selection) override
    {
        document = shown;
        selection = text;
        return true;
    }
    CDocument* shown = nullptr;
    Story::CSelection* text = nullptr;
};

} // namespace

TEST(FrameCmdsTest, LinkingTheFrameWithTheCursorKeepsTheCursorInIt)
{
    FrameDocument doc;
    Frame* loose = doc.frames[2];
    // More text than the chain's four columns hold.
    CString words;
    // 120 words of five characters make 600 characters, so text is left over to flow into F3 once
    // it is linked.
    for (int i = 0; i < 120; ++i)
        words += CString(u"word ");
    doc.frames[0]->SetText(words);
    std::unique_ptr<Story::CSelection> text = doc.Doc().GetTextRoot().NewRootSelection();
    text->SetLayout(loose->GetFrameLayout());
    // The caret starts at the beginning of F3's own story, which the frame leaves when it is
    // linked.
    text->SetCaret(loose->GetStory(0)->begin());
    ActiveView view;
    view.shown = &doc.Doc();
    view.text = text.get();
    StoryRoot::SetActiveTextView(&view);
    // F2 is selected, so F3 goes behind it and becomes the end of the chain.
    Selection selection(&doc.Doc(), doc.frames[1]);
    {
        CmdTransaction transaction(&doc.Doc(), CString(u"Frame"));
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FrameConnectionCmd(loose, true)), &selection);
    }
    // Cleared before the ASSERT below can return early, since the registered view is a local of
    // this test.
    StoryRoot::SetActiveTextView(nullptr);
    EXPECT_EQ(text->GetLayout(), loose->GetFrameLayout());
    EXPECT_EQ(text->GetStory(), loose->GetStory(0));
    const Story::CLayPos caret = loose->GetFrameLayout()->MapToLayout(text->GetCaret());
    ASSERT_TRUE(caret.HasPosition());
    EXPECT_EQ(GetColumnTextObject(caret.GetColumn()), loose);
    // F3 now shows a later part of the chain's story, so a caret inside it can no longer be at
    // index 0.
    EXPECT_GT(text->GetCaret().GetIGlyph(), 0);
}
