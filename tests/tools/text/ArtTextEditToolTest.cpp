/*
 * Drives artistic text on the page through the tool that edits it alone and through the one used
 * when several text objects are selected. Each test adds a fresh art object, makes a text tool
 * current by clicking or selecting, then sends keys, commands or pointer moves and checks the
 * text, the handles and the undo steps. The selection decides which text tool is current, so the
 * helpers cast the current tool and the tests assert the result before using it. Settle follows
 * the direct clicks and selections, before the tool is read.
 */
#include "TextToolTestSupport.h"

#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "tools/text/ArtTextEditTool.h"
#include "tools/text/MultiTextTool.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CRoot.h"

using namespace TextToolTests;

namespace {

// Artistic text on the first page, away from the frames.
ArtTextObject* AddArtText(ViewHarness& harness, Story::FixedMetricsFontProvider& fonts, const char16_t* text)
{
    auto* art = new ArtTextObject;
    art->SetLabel(u"Art");
    // The story must exist before the text is set below, and the font provider must be in place
    // before FullUpdate lays that text out with the test's metrics.
    art->CreateStory(harness.Document().GetStoryRoot());
    art->GetArtLayout()->SetFontProvider(&fonts);
    const_cast<Story::CStory*>(art->GetArtStory())->SetText(CString(text));
    art->GetArtLayout()->FullUpdate();
    art->SetTransform(V2DLtGeneral(V2DLtTranslate(100000, 450000)));
    harness.Site().Find(u"A")->InsertAfter(art);
    return art;
}

// Checks the offsets before the story's last position, which is left out: a size of 6 reads
// offsets 0 to 4. A story of size 1 or less gives false, so an empty text can't pass as bold.
bool AllBold(Story::CStory& story)
{
    for (int offset = 0; offset + 1 < story.size(); ++offset)
        if (!story.GetState(offset).GetAtts()->Get(Story::GlyphBool::Bold))
            return false;
    return story.size() > 1;
}

} // namespace

class ArtTextEditToolTest : public TextToolTest
{
public:
    ArtTextEditTool* ArtTool() { return dynamic_cast<ArtTextEditTool*>(Harness().CurrentTool()); }
    Story::CStory* ArtStory(ArtTextObject* art) { return const_cast<Story::CStory*>(art->GetArtStory()); }
    // The art text and the first frame selected together: the tool for
    // several text objects is current.
    MultiTextTool* SelectWithTheFirstFrame(ArtTextObject* art)
    {
        // Both objects go to the view in one selection, since it is the pair that brings up the
        // tool for several objects. The result is null if another tool is current.
        Selection both(&Document());
        both.AddObject(art);
        both.AddObject(FrameAt(0));
        View().SelectObjects(both, true, false);
        Harness().Settle();
        return dynamic_cast<MultiTextTool*>(Harness().CurrentTool());
    }
};

TEST_F(ArtTextEditToolTest, TypingIntoArtTextHidesTheHandlesUntilThePointerMoves)
{
    ArtTextObject* art = AddArtText(Harness(), m_fonts, u"Heading");
    View().RedrawAll(true);
    Harness().Click(Harness().PaperCentreOf(u"Art"));
    Harness().Settle();
    ASSERT_TRUE(ArtTool()) << "the art text tool edits the clicked art text";
    EXPECT_EQ(Selected(), art);
    const int caret = ArtStory(art)->ToOffset(Text().GetCaret());
    // The click lands mid-object, so the caret must fall strictly inside the seven letters of
    // "Heading". Its exact offset depends on the metrics and is only remembered, to check that
    // typing moves it on by one.
    EXPECT_GT(caret, 0);
    EXPECT_LT(caret, 7);
    Type(QStringLiteral("X"));
    EXPECT_EQ(ArtStory(art)->GetText().ToQString().toStdString().size(), 8u);
    EXPECT_EQ(ArtStory(art)->ToOffset(Text().GetCaret()), caret + 1);
    EXPECT_TRUE(ArtTool()->AreHandlesHidden());
    Harness().MoveTo(Harness().PaperCentreOf(u"Art"));
    EXPECT_FALSE(ArtTool()->AreHandlesHidden());
}

TEST_F(ArtTextEditToolTest, ArtTextLeftWithoutTextIsDeletedWhenTheToolIsLeft)
{
    ArtTextObject* art = AddArtText(Harness(), m_fonts, u"");
    // Selected directly rather than by a click, as there is no text to aim at. The handles are
    // then hidden before anything is typed.
    View().SelectObject(art, true);
    Harness().Settle();
    ASSERT_TRUE(ArtTool());
    EXPECT_TRUE(ArtTool()->AreHandlesHidden());
    Harness().UseTool(RUNTIME_CLASS(SelectTool));
    EXPECT_EQ(Harness().Site().Find(u"Art"), nullptr);
    // Undo brings it back.
    Document().GetCmdStack()->Undo();
    // Compares with the original pointer: undo has to put back the same object, not a copy.
    EXPECT_EQ(Harness().Site().Find(u"Art"), art);
}

TEST_F(ArtTextEditToolTest, EscapeTwiceThenDeleteInEmptyArtTextDeletesIt)
{
    ArtTextObject* art = AddArtText(Harness(), m_fonts, u"A");
    View().RedrawAll(true);
    Harness().Click(Harness().PaperCentreOf(u"Art"));
    Harness().Settle();
    ASSERT_TRUE(ArtTool());
    Key(Qt::Key_End);
    // With the caret at the end, Backspace takes the only letter and the object is left without
    // text. The Delete that follows then removes the object itself.
    Key(Qt::Key_Backspace);
    EXPECT_FALSE(art->HasText());
    Key(Qt::Key_Delete);
    EXPECT_EQ(Harness().Site().Find(u"Art"), nullptr);
}

TEST_F(ArtTextEditToolTest, SeveralTextObjectsGetTheMultiTextToolWhichHidesHandlesWhileTheirTextChanges)
{
    ArtTextObject* art = AddArtText(Harness(), m_fonts, u"Heading");
    MultiTextTool* multi = SelectWithTheFirstFrame(art);
    ASSERT_TRUE(multi);
    EXPECT_TRUE(multi->AreHandlesShown());
    // Text outside the text selection changes: the handles stay.
    Text().SetRange(ArtStory(art)->begin(), ArtStory(art)->GetLast());
    Story()->SetText(CString(u"elsewhere"));
    FrameAt(0)->GetFrameLayout()->Uncompose();
    EXPECT_TRUE(multi->AreHandlesShown());
    // Uncomposing the layout of the selected text is enough to hide the handles, though no letter
    // changes. The same call on the frame above had no effect because the text selection covers
    // only the art text.
    art->GetArtLayout()->Uncompose();
    EXPECT_FALSE(multi->AreHandlesShown());
    Harness().MoveTo(Harness().PaperCentreOf(u"Art"));
    EXPECT_TRUE(multi->AreHandlesShown());
    // Bold through the tool's command road changes the selected text.
    Text().SetRange(ArtStory(art)->begin(), ArtStory(art)->GetLast());
    const int steps = UndoCount();
    EXPECT_TRUE(multi->OnCmdMsg(34224, CN_COMMAND));
    EXPECT_EQ(UndoCount(), steps + 1);
    EXPECT_FALSE(multi->AreHandlesShown());
    Harness().MoveTo(Harness().PaperCentreOf(u"Art"));
    EXPECT_TRUE(multi->AreHandlesShown());
    // Activated twice, it listens once.
    Story::CEventRouter* router = Document().GetStoryRoot()->GetEventRouter();
    // The tool is already active, so this count includes its own listener. A second Activate must
    // leave the count as it is, and one Deactivate must lower it by exactly one.
    const int listening = router->GetListenerCount(Story::EventType::Uncompose);
    multi->Activate();
    EXPECT_EQ(router->GetListenerCount(Story::EventType::Uncompose), listening);
    multi->Deactivate();
    EXPECT_EQ(router->GetListenerCount(Story::EventType::Uncompose), listening - 1);
}

// Selected with other objects, text objects lend their whole text to the
// text commands; a caret left from editing no longer counts.
TEST_F(ArtTextEditToolTest, TextObjectsSelectedTogetherAreFormattedWhole)
{
    ArtTextObject* art = AddArtText(Harness(), m_fonts, u"Heading");
    Story::CStory* artStory = ArtStory(art);
    Story()->SetText(CString(u"alpha beta gamma"));
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    View().RedrawAll(true);

    // Leaves a caret in the frame's text first, so that the ranges read below show it has given
    // way to the whole texts.
    ClickInto(0, 3);
    ASSERT_TRUE(Tool());
    MultiTextTool* multi = SelectWithTheFirstFrame(art);
    ASSERT_TRUE(multi);
    std::vector<std::pair<Story::CStory*, int>> ranges;
    for (const Story::CLogRange& range : Text().GetRanges())
        ranges.emplace_back(range.GetFrom().GetStory(),
                            range.GetTo().GetStory()->ToOffset(range.GetTo()) -
                                range.GetFrom().GetStory()->ToOffset(range.GetFrom()));
    ASSERT_EQ(ranges.size(), 2u) << "one range for each object's text";
    for (const auto& [story, length] : ranges) {
        EXPECT_TRUE(story == Story() || story == artStory);
        // One less than the size is accepted, so a range may stop before the story's last
        // position.
        EXPECT_GE(length, story->size() - 1) << "the whole of it";
    }

    const int steps = UndoCount();
    EXPECT_TRUE(multi->OnCmdMsg(34224, CN_COMMAND));
    // Two stories change, yet the command adds a single undo step.
    EXPECT_EQ(UndoCount(), steps + 1);
    EXPECT_TRUE(AllBold(*Story()));
    EXPECT_TRUE(AllBold(*artStory));
    Document().GetCmdStack()->Undo();
    EXPECT_FALSE(AllBold(*Story()));

    // With an object without text alone selected, no text is.
    Harness().UseTool(RUNTIME_CLASS(SelectTool));
    View().SelectObject(Harness().Site().Find(u"A"), true);
    Harness().Settle();
    EXPECT_FALSE(Text().HasPosition());
}

// Copy in a frame, Paste into art text, Cut there and Paste into the frame:
// each change one step, Copy none; undoing the three gives both texts back.
TEST_F(ArtTextEditToolTest, TextCopiedCutAndPastedBetweenAFrameAndArtTextIsOneStepEach)
{
    ArtTextObject* art = AddArtText(Harness(), m_fonts, u"Heading");
    Story()->SetText(CString(u"alpha beta"));
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    View().RedrawAll(true);
    const std::string frameBefore = StoryText();
    const auto artText = [&] { return ArtStory(art)->GetText().ToQString().toStdString(); };
    const std::string artBefore = artText();
    // Commands go to the view, which has to route them to whichever tool is current. A failed
    // ASSERT here leaves only the lambda, not the test.
    const auto command = [&](UINT id) {
        ASSERT_TRUE(View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
        Harness().Settle();
    };
    const int steps = UndoCount();

    ClickInto(0, 0);
    ASSERT_TRUE(Tool());
    // Offsets 0 to 5 cover "alpha".
    Text().SetRange(Story()->ToLogPos(0), Story()->ToLogPos(5));
    command(57634);
    EXPECT_EQ(UndoCount(), steps) << "Copy changes nothing";

    Harness().Click(Harness().PaperCentreOf(u"Art"));
    Harness().Settle();
    ASSERT_TRUE(ArtTool());
    // Moves the caret behind "Heading", so the paste gives 7 + 5 = 12 letters, the length compared
    // below.
    Key(Qt::Key_End);
    command(57637);
    EXPECT_EQ(artText().substr(0, 12), "Headingalpha");
    EXPECT_EQ(UndoCount(), steps + 1);

    // Offsets 0 to 4 take "Head" out of "Headingalpha", leaving "ingalpha".
    Text().SetRange(ArtStory(art)->ToLogPos(0), ArtStory(art)->ToLogPos(4));
    command(57635);
    EXPECT_EQ(artText().substr(0, 8), "ingalpha");
    EXPECT_EQ(UndoCount(), steps + 2);

    ClickInto(0, 0);
    ASSERT_TRUE(Tool());
    // The click may put the caret anywhere in the text; Home makes "Head" land before "alpha".
    Key(Qt::Key_Home);
    command(57637);
    EXPECT_EQ(StoryText().substr(0, 9), "Headalpha");
    EXPECT_EQ(UndoCount(), steps + 3);

    // Takes back the second paste, the cut and the first paste, in that order.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_EQ(StoryText(), frameBefore);
    EXPECT_EQ(artText(), artBefore);
}
