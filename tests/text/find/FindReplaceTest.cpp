/*
 * Runs the find and replace tool against a document with two stories, the first flowing through
 * three frames, and checks selections, messages, undo steps and saved settings. The fixture
 * attaches the tool to a test view; a test sets the Find text and scope, places the caret, then
 * calls the tool and reads the outcome from the view and the stories. A run remembers where it
 * began, so the order of these calls decides which match comes next. Selections are written as
 * story:begin-end, for instance 1:12-15.
 */
#include <gtest/gtest.h>

#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/text/CLogGlyphState.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "text/find/FindReplaceTool.h"
#include "FindTestDocument.h"

namespace {

// Offsets:      0   4   8       12  16         25  29   (paragraph ends at 11, 25)
const char16_t kChained[] = u"one cat two\ncat three cat\nlast cat";
// The fifth "cat", at offset 0 of the second story; tests over all stories count on it.
const char16_t kSecond[] = u"cat four";

// The tool is declared after the document and so is destroyed before it. The destructor body runs
// before either goes, which lets the listener be detached while view and tool both still exist.
struct FindReplaceFixture : ::testing::Test
{
    FindReplaceFixture() : document(CString(kChained), CString(kSecond))
    {
        tool.AttachListener(document.view.get());
    }
    ~FindReplaceFixture() override { tool.DetachListener(document.view.get()); }

    void Find(const char16_t* text, bool pattern = false)
    {
        // The fatal assertion needs a function that returns void; a failure leaves this helper and
        // is recorded against the running test.
        ASSERT_TRUE(tool.SetFindText(CString(text), pattern));
    }
    std::vector<UINT>& Messages() { return document.view->messages; }

    FindTestDocument document;
    FindReplaceTool tool;
};

} // namespace

// Offsets 4, 12 and 31 lie in the three paragraphs, and each paragraph lands in a column of its
// own. This confirms that the searches below cross frame borders.
TEST_F(FindReplaceFixture, TheChainedStoryFlowsThroughThreeFrames)
{
    Story::CLayout* layout = document.frames[0]->GetFrameLayout();
    Story::CStory* story = document.Chained();
    EXPECT_EQ(layout->MapToLayout(story->ToLogPos(4)).GetColumnIndex(), 0);
    EXPECT_EQ(layout->MapToLayout(story->ToLogPos(12)).GetColumnIndex(), 1);
    EXPECT_EQ(layout->MapToLayout(story->ToLogPos(31)).GetColumnIndex(), 2);
}

TEST_F(FindReplaceFixture, FindNextWalksFromTheCaretThroughTheOtherStoriesAndBack)
{
    Find(u"cat");
    tool.SetScope(FindReplaceTool::AllStories);
    document.Caret(document.Chained(), 8);
    std::vector<std::string> walked;
    bool restart = true;
    // Only the first call asks for a new run; the later ones continue it until the circuit is
    // complete.
    while (tool.FindFromDialog(restart, false)) {
        walked.push_back(document.Selected());
        restart = false;
    }
    // From offset 8 the run takes the rest of the first story, then the second story, and comes
    // back for the match at 4 that lies before the starting point.
    EXPECT_EQ(walked, (std::vector<std::string>{"1:12-15", "1:22-25", "1:31-34", "2:0-3", "1:4-7"}));
    // 2508 marks the end of a run that did find something; a text found nowhere gives 2510, as the
    // second tool below shows.
    EXPECT_EQ(Messages(), std::vector<UINT>{2508});
    // A new run starts from where the caret now is.
    EXPECT_TRUE(tool.FindFromDialog(true, false));
    // The last match left the selection on 4-7, so the next one is at 12.
    EXPECT_EQ(document.Selected(), "1:12-15");

    FindReplaceTool none;
    FindTestView view(document.Doc());
    none.AttachListener(&view);
    ASSERT_TRUE(none.SetFindText(CString(u"dog"), false));
    none.SetScope(FindReplaceTool::AllStories);
    EXPECT_FALSE(none.FindFromDialog(true, false));
    EXPECT_EQ(view.messages, std::vector<UINT>{2510});
    // The view is declared after the tool and is destroyed first, so it has to be detached before
    // the scope ends.
    none.DetachListener(&view);
}

TEST_F(FindReplaceFixture, MovingTheCaretStartsANewRunThere)
{
    Find(u"cat");
    tool.SetScope(FindReplaceTool::AllStories);
    document.Caret(document.Chained(), 0);
    ASSERT_TRUE(tool.FindFromDialog(true, false));
    EXPECT_EQ(document.Selected(), "1:4-7");
    document.Caret(document.Chained(), 26);
    // The restart argument is false, yet the search does not go on to the match at 12: the moved
    // caret alone is enough to begin again from 26.
    ASSERT_TRUE(tool.FindFromDialog(false, false));
    EXPECT_EQ(document.Selected(), "1:31-34");
}

TEST_F(FindReplaceFixture, ChangingDirectionOnAMatchFindsTheOneBeforeIt)
{
    Find(u"cat");
    tool.SetScope(FindReplaceTool::CurrentStory);
    document.Caret(document.Chained(), 8);
    ASSERT_TRUE(tool.FindFromDialog(true, false));
    ASSERT_TRUE(tool.FindFromDialog(false, false));
    EXPECT_EQ(document.Selected(), "1:22-25");
    // Turning back from the match at 22 must step over that match itself, otherwise the same word
    // would be selected a second time.
    ASSERT_TRUE(tool.FindFromDialog(false, true));
    EXPECT_EQ(document.Selected(), "1:12-15");
    // The caret is at the begin of a backward match.
    EXPECT_EQ(document.view->m_selection.GetCaret(), document.Chained()->ToLogPos(12));
}

TEST_F(FindReplaceFixture, ReplaceAllWithABoldFormatIsOneUndoStep)
{
    DornelDoc& doc = document.Doc();
    // The dump from before the replacement is what undo has to restore at the end of the test.
    const std::string before = DocumentDump::DumpDocument(doc);
    Find(u"cat");
    Kernel::CPtr<Story::CGlyphAttsDelta> bold(new Story::CGlyphAttsDelta);
    bold->Add(Story::GlyphBool::Bold, true);
    // The format goes along with the replacement text, so each "dog" is inserted and made bold by
    // the same command.
    ASSERT_TRUE(tool.SetReplaceText(CString(u"dog"), bold.get(), nullptr));
    tool.SetScope(FindReplaceTool::AllStories);
    document.Caret(document.Chained(), 8);
    const int steps = doc.GetCmdStack()->UndoSize();
    tool.ReplaceAll();

    // Four matches in the chained story and one in the second, reported to the view once as a
    // single total.
    EXPECT_EQ(document.view->replaced, std::vector<int>{4 + 1});
    EXPECT_EQ(document.Chained()->GetText(), CString(u"one dog two\ndog three dog\nlast dog"));
    EXPECT_EQ(document.Second()->GetText(), CString(u"dog four"));
    // "dog" is as long as "cat", so the original offsets still point at the replaced words.
    for (int offset : {4, 12, 22, 31}) {
        const Story::CGlyphAtts* atts = document.Chained()->GetState(offset).GetAtts();
        EXPECT_TRUE(bold->IsContainedIn(atts->GetValues())) << offset;
    }
    // The first glyph lies outside the matches and must not have picked up the format.
    EXPECT_FALSE(bold->IsContainedIn(document.Chained()->GetState(0).GetAtts()->GetValues()));
    // Five replacements in two stories add one step. The assertion is fatal because the next line
    // reads the description of that step.
    ASSERT_EQ(doc.GetCmdStack()->UndoSize(), steps + 1);
    EXPECT_EQ(doc.GetCmdStack()->GetUndoDescription(0, 100), CString(u"Replace All"));
    const std::string after = DocumentDump::DumpDocument(doc);
    DocumentDump::ExpectUndoRedo(doc, before, after);
}

TEST(FindReplaceAllTest, GoesOnPastAMatchOfTheFinalParagraphMark)
{
    // "t^." also matches the end of the first story, with its final
    // paragraph mark: that match cannot be replaced, but the run goes on
    // into the second story.
    FindTestDocument document(CString(u"one cat\nlast cat"), CString(u"hat\nfour"));
    FindReplaceTool tool;
    tool.AttachListener(document.view.get());
    ASSERT_TRUE(tool.SetFindText(CString(u"t^."), true));
    ASSERT_TRUE(tool.SetReplaceText(CString(u"T"), nullptr, nullptr));
    tool.SetScope(FindReplaceTool::AllStories);
    document.Caret(document.Chained(), 0);
    tool.ReplaceAll();
    // The match is the t together with the paragraph mark, so replacing it by T joins the two
    // paragraphs. The t that ends the story stays as it was.
    EXPECT_EQ(document.Chained()->GetText(), CString(u"one caTlast cat"));
    EXPECT_EQ(document.Second()->GetText(), CString(u"haTfour"));
    // One replacement in each story; the match that could not be replaced is not counted.
    EXPECT_EQ(document.view->replaced, std::vector<int>{2});
    // The caret is left after the last replacement.
    EXPECT_EQ(document.Selected(), "2:3-3");
    tool.DetachListener(document.view.get());
}

TEST_F(FindReplaceFixture, ReplaceAllInTheSelectionOnly)
{
    Find(u"cat");
    // Empty text and no format at all means delete, unlike the empty text with a format in a later
    // test.
    ASSERT_TRUE(tool.SetReplaceText(CString(), nullptr, nullptr));
    tool.SetScope(FindReplaceTool::CurrentSelection);
    Story::CStory* story = document.Chained();
    document.view->m_selection.SetLayout(document.frames[0]->GetFrameLayout());
    // The range 12 to 26 covers the second paragraph with its mark. It holds the matches at 12 and
    // 22 and leaves those at 4 and 31 outside.
    document.view->m_selection.SetRange(story->ToLogPos(12), story->ToLogPos(26));
    tool.ReplaceAll();
    EXPECT_EQ(story->GetText(), CString(u"one cat two\n three \nlast cat"));
    EXPECT_EQ(document.view->replaced, std::vector<int>{2});
}

TEST_F(FindReplaceFixture, ReplaceReplacesTheSelectedMatchAndFindsTheNext)
{
    Find(u"cat");
    ASSERT_TRUE(tool.SetReplaceText(CString(u"^U+00E9"), nullptr, nullptr));
    tool.SetScope(FindReplaceTool::CurrentStory);
    document.Caret(document.Chained(), 8);
    // Replace works on the selected match, so a find has to select 12-15 first.
    ASSERT_TRUE(tool.FindFromDialog(true, false));
    const int steps = document.Doc().GetCmdStack()->UndoSize();
    ASSERT_TRUE(tool.Replace(false));
    EXPECT_EQ(document.Chained()->GetText(), CString(u"one cat two\n\u00E9 three cat\nlast cat"));
    EXPECT_EQ(document.Doc().GetCmdStack()->GetUndoDescription(0, 100), CString(u"Replace"));
    EXPECT_EQ(document.Doc().GetCmdStack()->UndoSize(), steps + 1);
    // Three glyphs became one, which moves the rest of the story back by two: the match once at 22
    // is now at 20.
    EXPECT_EQ(document.Selected(), "1:20-23");
}

TEST_F(FindReplaceFixture, AnEmptyReplaceTextWithAFormatOnlyReformats)
{
    Find(u"cat");
    Kernel::CPtr<Story::CGlyphAttsDelta> bold(new Story::CGlyphAttsDelta);
    bold->Add(Story::GlyphBool::Bold, true);
    // With a format given, empty text does not delete the matches; they keep their text and only
    // gain the attributes.
    ASSERT_TRUE(tool.SetReplaceText(CString(), bold.get(), nullptr));
    tool.SetScope(FindReplaceTool::AllStories);
    document.Caret(document.Chained(), 0);
    tool.ReplaceAll();
    EXPECT_EQ(document.Chained()->GetText(), CString(kChained));
    EXPECT_TRUE(bold->IsContainedIn(document.Second()->GetState(1).GetAtts()->GetValues()));

    // Now the bold runs are what an empty Find text with a bold format finds.
    FindReplaceTool runs;
    runs.SetFindText(CString(), false);
    // With no text to look for, the format alone decides what matches, and a match is a whole run
    // of bold glyphs and not a single one.
    runs.SetFindFormat(bold.get(), nullptr, 0);
    FindRange match;
    ASSERT_TRUE(runs.SearchRange(1, false, FindRange{document.Chained(), 0, document.Chained()->size()}, match));
    EXPECT_EQ(match, (FindRange{document.Chained(), 4, 7}));
    // Searching backward through the same range returns the last bold run, 31-34, where the
    // forward search returned the first.
    ASSERT_TRUE(runs.SearchRange(1, true, FindRange{document.Chained(), 0, document.Chained()->size()}, match));
    EXPECT_EQ(match, (FindRange{document.Chained(), 31, 34}));
}

TEST_F(FindReplaceFixture, SelectAllSelectsEveryMatchAsOneSelection)
{
    Find(u"cat");
    tool.SetScope(FindReplaceTool::AllStories);
    document.Caret(document.Chained(), 8);
    EXPECT_EQ(tool.SelectAll(true), 5);
    Story::CSelection& selection = document.view->m_selection;
    ASSERT_EQ(selection.GetRangeCount(), 5);
    std::vector<int> begins;
    for (const Story::CLogRange& range : selection.GetRanges())
        begins.push_back(range.GetFrom().GetStory()->ToOffset(range.GetFrom()));
    // The ranges follow the order of the stories from their start, not from the caret at 8; the
    // final 0 is the match in the second story.
    EXPECT_EQ(begins, (std::vector<int>{4, 12, 22, 31, 0}));

    // A copy is needed, since selection refers to the view's own object and would change along
    // with it.
    const Story::CSelection kept = selection;
    Find(u"dog");
    EXPECT_EQ(tool.SelectAll(true), 0);
    EXPECT_EQ(Messages(), std::vector<UINT>{2510});
    // A search without a match reports 2510 and leaves the earlier five ranges selected.
    EXPECT_TRUE(selection == kept);
}

TEST_F(FindReplaceFixture, FindAgainBeepsAfterTheLastMatchAndStartsOver)
{
    Find(u"cat");
    tool.SetScope(FindReplaceTool::CurrentStory);
    // Before any search F3 does nothing.
    tool.OnFindAgain(34415);
    // Setting the Find text does not count as a search; only the call to FindFromDialog below
    // gives the command something to repeat.
    EXPECT_EQ(document.Selected(), "none");
    document.Caret(document.Chained(), 20);
    ASSERT_TRUE(tool.FindFromDialog(true, false));
    EXPECT_EQ(document.Selected(), "1:22-25");
    tool.OnFindAgain(34415);
    tool.OnFindAgain(34415);
    tool.OnFindAgain(34415);
    // From 22 the three repeats go to 31, wrap round to 4 and reach 12, all without a beep.
    EXPECT_EQ(document.Selected(), "1:12-15");
    EXPECT_EQ(document.view->beeps, 0);
    // The circuit is complete: a beep, and a new run from the caret.
    tool.OnFindAgain(34415);
    EXPECT_EQ(document.view->beeps, 1);
    // The call that beeps also selects the first match of the new run, so no further key press is
    // needed.
    EXPECT_EQ(document.Selected(), "1:22-25");
    // Shift+F3 turns round.
    tool.OnFindAgain(34416);
    // Going backward from 22 gives 12, the match before the selected one.
    EXPECT_EQ(document.Selected(), "1:12-15");
}

TEST_F(FindReplaceFixture, NoStoriesToSearchIsSaid)
{
    // A document of its own, without any story, takes the place of the fixture's, which has text
    // in it.
    DocumentFixture empty;
    FindTestView view(empty.GetDocument());
    FindReplaceTool other;
    other.AttachListener(&view);
    other.SetFindText(CString(u"x"), false);
    other.SetScope(FindReplaceTool::AllStories);
    EXPECT_FALSE(other.FindFromDialog(true, false));
    // Having nothing to search is told apart from finding nothing: the first message is 2509, not
    // 2510.
    EXPECT_EQ(view.messages.front(), 2509u);
    other.DetachListener(&view);
}

TEST_F(FindReplaceFixture, ABadCodeIsShownAndChangesNothing)
{
    Kernel::CPtr<Story::CGlyphAttsDelta> bold(new Story::CGlyphAttsDelta);
    bold->Add(Story::GlyphBool::Bold, true);
    EXPECT_FALSE(tool.SetReplaceText(CString(u"^U+00Z9"), bold.get(), nullptr));
    EXPECT_FALSE(tool.SetFindText(CString(u"a**"), true));
    // Each refused text sends one message, in the order of the calls. A bad code in a Replace text
    // has its own id, 2525, while a bad pattern passes on the id of its syntax error.
    EXPECT_EQ(Messages(), (std::vector<UINT>{2525, 2517}));
    EXPECT_EQ(document.view->texts[0], CString(u"The string ^U+00Z9 is invalid :\r\nError reading a Unicode character code"));
}

TEST(FindSettingsTest, HistoriesAndOptionsSurviveARestart)
{
    TempDir folder;
    {
        VCRegistry registry(0);
        ASSERT_TRUE(registry.Open(folder.File(QStringLiteral("registry.txt"))));
        FindReplaceTool tool;
        // The entries cover a letter beyond ASCII, a space and a caret code, each of which has to
        // come back unchanged and in order.
        tool.GetFindHistory() = {CString(u"caf\u00E9"), CString(u"two words"), CString(u"^t")};
        tool.GetReplaceHistory() = {CString(u"tea")};
        FindReplaceDialogState& state = tool.GetDialogState();
        state.matchCase = true;
        state.regularExpression = true;
        state.findText = CString(u"two words");
        state.findSelection = 1;
        state.rangeButton = 26290;
        tool.SaveSettings(registry);
    }
    VCRegistry registry(0);
    ASSERT_TRUE(registry.Open(folder.File(QStringLiteral("registry.txt"))));
    FindReplaceTool tool;
    tool.LoadSettings(registry);
    EXPECT_EQ(tool.GetFindHistory(), (std::vector<CString>{CString(u"caf\u00E9"), CString(u"two words"), CString(u"^t")}));
    EXPECT_EQ(tool.GetReplaceHistory(), std::vector<CString>{CString(u"tea")});
    const FindReplaceDialogState& state = tool.GetDialogState();
    // Nothing above sets hasValues; it is loading stored settings that turns it on.
    EXPECT_TRUE(state.hasValues);
    EXPECT_TRUE(state.matchCase);
    EXPECT_FALSE(state.wholeWord);
    EXPECT_TRUE(state.regularExpression);
    EXPECT_EQ(state.findText, CString(u"two words"));
    EXPECT_EQ(state.findSelection, 1);
    EXPECT_EQ(state.rangeButton, 26290);
}

TEST(FindSettingsTest, ACorruptHistoryIsAnEmptyHistory)
{
    const QByteArray good = FindReplaceTool::WriteHistory({CString(u"a"), CString(u"b")});
    // The undamaged bytes must read back as two entries first, otherwise the empty results below
    // would prove nothing.
    ASSERT_EQ(FindReplaceTool::ReadHistory(good).size(), 2u);
    // The damage ranges from no bytes at all to one too few, one too many and single changed
    // bytes. The lambdas alter a copy, so good stays intact for the other cases.
    const QByteArray corrupt[] = {
        QByteArray(),
        QByteArray("not a list"),
        good.left(good.size() - 1),
        good + QByteArray("x"),
        [&] { QByteArray b = good; b[4] = char(99); return b; }(),
        [&] { QByteArray b = good; b[12] = char(0xFF); return b; }(),
    };
    // Reading is all or nothing: even with one surplus byte after a complete list, none of the
    // entries is kept.
    for (const QByteArray& bytes : corrupt)
        EXPECT_TRUE(FindReplaceTool::ReadHistory(bytes).empty()) << bytes.toHex().constData();

    TempDir folder;
    VCRegistry registry(0);
    ASSERT_TRUE(registry.Open(folder.File(QStringLiteral("registry.txt"))));
    // The same rule is checked through LoadSettings, which has to accept unreadable bytes in the
    // registry and start with an empty history.
    registry.Set(CString(u"Misc"), CString(u"FindStrings"), QByteArray("\x01\x02\x03", 3));
    FindReplaceTool tool;
    tool.LoadSettings(registry);
    EXPECT_TRUE(tool.GetFindHistory().empty());
}

TEST_F(FindReplaceFixture, ReplaceAllWithoutAMatchLeavesNoStep)
{
    Find(u"zebra");
    ASSERT_TRUE(tool.SetReplaceText(CString(u"horse"), nullptr, nullptr));
    tool.SetScope(FindReplaceTool::AllStories);
    document.Caret(document.Chained(), 0);
    const int steps = document.Doc().GetCmdStack()->UndoSize();
    tool.ReplaceAll();
    // The total is reported even when it is zero, so the view still hears that the run has ended.
    EXPECT_EQ(document.view->replaced, std::vector<int>{0});
    // A run that replaces nothing must not leave an empty step for the user to undo.
    EXPECT_EQ(document.Doc().GetCmdStack()->UndoSize(), steps);
    EXPECT_EQ(document.Chained()->GetText(), CString(kChained));
}
