/*
 * Runs the spelling and proof-reading dialogs over a small document and checks the text, undo
 * steps, selection, messages and stored options after the clicks. The fixture gives a dialog a
 * navigator that reads the fixture's own selection and current page, so a test decides what counts
 * as current. Build comes first, then the caret, page and stored options, and then the dialog,
 * which settles its range and stories while it is initialised. Messages go to a recorder that has
 * to exist before the click that raises them.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DialogContainer.h"
#include "dialogs/proofing/PREditHint.h"
#include "dialogs/proofing/ProofReaderDlg.h"
#include "dialogs/proofing/SpellCheckerDlg.h"
#include "document/text/ProofReaderError.h"
#include "document/text/SpellChecker.h"
#include "document/text/SpellCheckerOptions.h"
#include "document/text/StoryNavigator.h"
#include "document/text/StoryRoot.h"
#include "model/Spread.h"
#include "model/visitors/StoryFinder.h"
#include "model/resources/ResourcePrompts.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/StoryLayoutList.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CSpell.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "text/find/FindTestDocument.h"
#include "text/proofing/ProofReader.h"
#include "text/proofing/ProofReaderOptions.h"

namespace {

// The find tests' navigator, with a current page and text object of the
// test's choosing.
class ProofTestNavigator : public FindTestNavigator
{
public:
    ProofTestNavigator(DornelDoc& document, Story::CSelection& selection, Spread*& spread)
        : FindTestNavigator(document, selection), m_selection(selection), m_spread(spread)
    {
    }
    // A selection without a position reports no layout, which the dialogs take as having no
    // current text object.
    Story::CLayout* GetCurrentLayout() override { return m_selection.HasPosition() ? m_selection.GetLayout() : nullptr; }
    Spread* GetCurrentSpread() override { return m_spread; }

private:
    Story::CSelection& m_selection;
    // Refers to the fixture's pointer itself, so a page chosen after the navigator was made is
    // still seen. Null means there is no current page.
    Spread*& m_spread;
};

// The string numbers shown, each answered OK.
class ShownMessages : public IResourcePrompts
{
public:
    // Takes over the prompts for as long as the object lives. The destructor sets them to null and
    // does not restore an earlier recorder, so two of these must not overlap.
    ShownMessages() { IResourcePrompts::Set(this); }
    ~ShownMessages() override { IResourcePrompts::Set(nullptr); }
    int ShowText(UINT id, const CString&, UINT) override
    {
        shown.push_back(id);
        return IDOK;
    }
    std::vector<UINT> shown;
};

// Three stories on two pages: two frames on the first page, one on the
// second, with the test's own registries and user dictionary.
class ProofingDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* data = std::getenv("TESSARY_TEST_DATA");
        VCAppRegistry::Instance()->SetFiles(
            m_dir.File(QStringLiteral("user.txt")),
            QDir(QString::fromLocal8Bit(data ? data : ".")).filePath(QStringLiteral("../../resources/registry.txt")));
        // Keeps words added by a test in the temporary folder, away from the user's own
        // dictionary.
        VCAppRegistry::Instance()->GetRegistry(0)->Set(CString(u"Languages"), CString(u"User Dictionary"),
                                                       CString(m_dir.File(QStringLiteral("dictionary.txt"))));
        // The document reads its languages from them when made.
        m_fixture = std::make_unique<DocumentFixture>();
        Doc().GetTextRoot().SetSpellCheckEnabled(true);
        m_selection = std::make_unique<Story::CSelection>(&Doc().GetTextRoot());
    }
    void TearDown() override
    {
        // Taken down in the reverse order of creation: the dialog's navigator refers to the
        // selection, and the selection was made on the document's text root.
        m_dialog.reset();
        m_selection.reset();
        m_fixture.reset();
        // The failing step is global to the process, so it is cleared here to keep it from
        // reaching the next test.
        AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    // Puts one frame after each of the objects A, B and E. The first two are on page 0 and the
    // third on the next page, which the tests of the check range rely on.
    void Build(const char16_t* first, const char16_t* second, const char16_t* third)
    {
        const std::pair<const char16_t*, const char16_t*> placed[] = {{u"A", first}, {u"B", second}, {u"E", third}};
        for (const auto& [host, text] : placed) {
            auto* frame = new Frame;
            frame->SetSize(CSize(400000, 100000));
            frame->AttachStoryLayout(&Doc().GetTextRoot(), nullptr);
            frame->SetColumnCount(1);
            // The fixed metrics are in place before the text is set and laid out, so the layout
            // does not depend on the fonts installed.
            frame->GetFrameLayout()->SetFontProvider(&m_fonts);
            m_fixture->Find(host)->InsertAfter(frame);
            frame->SetText(CString(text));
            frame->GetFrameLayout()->FullUpdate();
            // These pointers follow the order of the arguments, so 0, 1 and 2 name the stories
            // throughout the tests. The fixture does not delete the frames through them.
            m_frames.push_back(frame);
        }
    }
    DornelDoc& Doc() { return m_fixture->GetDocument(); }
    Story::CStory* StoryOf(int frame) { return m_frames[size_t(frame)]->GetStory(0); }
    // Reads the first paragraph only; for a story that begins with a line break this is an empty
    // string.
    std::string Text(int frame) { return StoryOf(frame)->GetParagraph(0)->GetText().ToQString().toStdString(); }
    // The caret in a story, so that it is the selected story.
    void Caret(int frame)
    {
        m_selection->SetLayout(m_frames[size_t(frame)]->GetFrameLayout());
        m_selection->SetCaret(StoryOf(frame)->ToLogPos(0));
    }
    void CurrentPage(int index) { m_spread = Doc().GetSpread(index); }
    std::unique_ptr<StoryNavigator> Navigator()
    {
        return std::make_unique<ProofTestNavigator>(Doc(), *m_selection, m_spread);
    }
    SpellCheckerDlg& OpenSpellChecker()
    {
        // The new dialog is constructed before reset destroys the one held until now, so for a
        // moment both exist when a test opens dialogs in a loop.
        m_dialog.reset(new SpellCheckerDlg(Navigator(), nullptr));
        // An ASSERT needs a function returning void, so a failed initialisation is recorded here
        // and the test goes on with the dialog.
        EXPECT_TRUE(m_dialog->InitDialog());
        return static_cast<SpellCheckerDlg&>(*m_dialog);
    }
    ProofReaderDlg& OpenProofReader()
    {
        m_dialog.reset(new ProofReaderDlg(Navigator(), nullptr));
        EXPECT_TRUE(m_dialog->InitDialog());
        return static_cast<ProofReaderDlg&>(*m_dialog);
    }
    static std::string Word(const SpellCheckerDlg& dialog) { return dialog.GetWordBox()->text().toStdString(); }
    // The selected text in the view.
    std::string Selected()
    {
        if (!m_selection->HasPosition())
            return "";
        const Story::CLogRange range(m_selection->GetAnchor(), m_selection->GetCaret());
        const CString text = range.GetFrom().GetParagraph()->GetText();
        // Both ends are used as offsets into the first end's paragraph, so the selection has to
        // stay within one paragraph. In "One recieve two." the offsets 4 and 11 give the seven
        // letters of "recieve".
        return text.Mid(range.GetFrom().GetIGlyph(), range.GetTo().GetIGlyph() - range.GetFrom().GetIGlyph())
            .ToQString()
            .toStdString();
    }
    void SetStoredRange(int range)
    {
        SpellChecker* checker = Doc().GetSpellChecker();
        // Changes a copy and sets it back whole, so the other spelling options keep their values.
        // It has to run before the dialog is opened to affect the range shown.
        SpellCheckerOptions options = *checker->GetOptions();
        options.SetCheckRange(range);
        checker->SetOptions(options);
    }

    TempDir m_dir;
    // The layouts are given this object's address, so it has to outlive the document, which
    // TearDown destroys first.
    Story::FixedMetricsFontProvider m_fonts;
    std::unique_ptr<DocumentFixture> m_fixture;
    std::vector<Frame*> m_frames;
    std::unique_ptr<Story::CSelection> m_selection;
    Spread* m_spread = nullptr;
    std::unique_ptr<ProofReaderErrorBaseDlg> m_dialog;
};

} // namespace

TEST_F(ProofingDlgTest, StartWalksEveryStoryAndEachChangeIsOneUndoStep)
{
    Build(u"One recieve two.", u"\nwrod here", u"Fine text, thier end.");
    ShownMessages messages;
    SpellCheckerDlg& dialog = OpenSpellChecker();
    // Neither a text object nor a page: every story is checked.
    EXPECT_TRUE(dialog.GetRangeRadio(ProofReaderErrorBaseDlg::AllStories)->isChecked());
    EXPECT_EQ(dialog.GetMainButton()->text(), QStringLiteral("&Start"));
    EXPECT_FALSE(dialog.GetChangeButton()->isEnabled());
    EXPECT_FALSE(dialog.GetChangeToBox()->isEnabled());
    EXPECT_EQ(dialog.GetMessageLine()->text(), QStringLiteral("Click 'Start' to begin the spelling check."));

    dialog.GetMainButton()->click();
    EXPECT_EQ(dialog.GetState(), ProofReaderErrorBaseDlg::Running);
    EXPECT_EQ(dialog.GetMainButton()->text(), QStringLiteral("&Ignore"));
    EXPECT_EQ(Word(dialog), "recieve");
    // The word on show is also selected in the view, so the user sees it in its place in the text.
    EXPECT_EQ(Selected(), "recieve");
    EXPECT_EQ(dialog.GetChangeToBox()->text(), QStringLiteral("receive"));
    EXPECT_EQ(dialog.GetSuggestionList()->currentItem()->text(), QStringLiteral("receive"));
    EXPECT_EQ(dialog.GetMessageLine()->text(),
              QStringLiteral("Spelling error.  The input word \"recieve\" is not found."));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Spell Checker: English (United States)"));

    VCCmdStack* stack = Doc().GetCmdStack();
    // Undo steps are counted from here, so whatever Build may have put on the stack does not
    // matter.
    const int steps = stack->UndoSize();
    // Change also moves on to the next error, which is why the next word can be read without
    // another click.
    dialog.GetChangeButton()->click();
    EXPECT_EQ(Text(0), "One receive two.");
    EXPECT_EQ(stack->UndoSize(), steps + 1);
    // The empty first paragraph of the second story is passed over.
    EXPECT_EQ(Word(dialog), "wrod");
    dialog.GetMainButton()->click(); // Ignore
    EXPECT_EQ(Word(dialog), "thier");
    dialog.GetChangeButton()->click();
    EXPECT_EQ(Text(2), "Fine text, their end.");
    // Two changes and one Ignore in between have added two steps, so ignoring a word adds none.
    EXPECT_EQ(stack->UndoSize(), steps + 2);
    // The message comes once, after the last story, and not at the end of each story.
    EXPECT_EQ(messages.shown, std::vector<UINT>{5504});
    EXPECT_EQ(dialog.GetSpellChecker(), nullptr) << "closing lets the checker go";

    // The steps come back in reverse order: first the change in the third story, then the one in
    // the first.
    ASSERT_TRUE(stack->Undo());
    EXPECT_EQ(Text(2), "Fine text, thier end.");
    ASSERT_TRUE(stack->Undo());
    EXPECT_EQ(Text(0), "One recieve two.");
}

TEST_F(ProofingDlgTest, ChangeAllReplacesLaterWordsWithoutStopping)
{
    // The unknown word at the end gives the run a place to stop. Without it the check would finish
    // and close before the dialog could be examined.
    Build(u"teh cat and teh dog", u"no teh here, zxqvb", u"");
    ShownMessages messages;
    SpellCheckerDlg& dialog = OpenSpellChecker();
    dialog.GetMainButton()->click();
    ASSERT_EQ(Word(dialog), "teh");
    dialog.GetChangeToBox()->setText(QStringLiteral("the"));
    dialog.GetChangeAllButton()->click();
    // One click has replaced three words: the one on show, a later one in the same story and one
    // in the next story.
    EXPECT_EQ(Text(0), "the cat and the dog");
    EXPECT_EQ(Text(1), "no the here, zxqvb");
    EXPECT_EQ(Word(dialog), "zxqvb");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProofingDlgTest, CheckRangeChoosesTheStories)
{
    Build(u"aaaq", u"bbbq", u"cccq");
    struct Case
    {
        int range;
        bool caret;
        bool page;
        // The range the dialog falls back to can differ from the stored one: a stored 0 or 1 shows
        // as 2 when there is no caret or page for it.
        int shownRange;
        // The stories expected, as indices into m_frames and in the order they are checked. With
        // the caret in story 1 and the first page current, the three ranges give {1}, {0, 1} and
        // {0, 1, 2}.
        std::vector<int> frames;
    };
    const Case cases[] = {
        {ProofReaderErrorBaseDlg::SelectedStory, true, true, 0, {1}},
        {ProofReaderErrorBaseDlg::CurrentPage, true, true, 1, {0, 1}},
        {ProofReaderErrorBaseDlg::AllStories, true, true, 2, {0, 1, 2}},
        // Without a page or text object every story is checked.
        {ProofReaderErrorBaseDlg::SelectedStory, false, false, 2, {0, 1, 2}},
        {ProofReaderErrorBaseDlg::CurrentPage, false, false, 2, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range << c.caret);
        // The cases share one fixture, so the caret and page are set or cleared for each one. A
        // caret left by the case before would make the selected story available again.
        if (c.caret)
            Caret(1);
        else
            m_selection->SetNoPosition();
        m_spread = c.page ? Doc().GetSpread(0) : nullptr;
        SetStoredRange(c.range);
        SpellCheckerDlg& dialog = OpenSpellChecker();
        EXPECT_TRUE(dialog.GetRangeRadio(c.shownRange)->isChecked());
        EXPECT_EQ(dialog.GetRangeRadio(0)->isEnabled(), c.caret);
        EXPECT_EQ(dialog.GetRangeRadio(1)->isEnabled(), c.page);
        EXPECT_TRUE(dialog.GetRangeRadio(2)->isEnabled());
        std::vector<Story::CStory*> expected;
        for (int frame : c.frames)
            expected.push_back(StoryOf(frame));
        // Compares the order as well as the members, since the check walks the stories in this
        // order.
        EXPECT_EQ(dialog.GetStories()->Stories, expected);
    }
}

TEST_F(ProofingDlgTest, ChangingTheRangeBeforeStartingRestartsAtTheNewFirstStory)
{
    Build(u"aaaq", u"bbbq", u"cccq");
    // The caret is in the third story while the current page is the first, so each range leads to
    // a different set of stories.
    Caret(2);
    CurrentPage(0);
    SetStoredRange(ProofReaderErrorBaseDlg::AllStories);
    ShownMessages messages;
    SpellCheckerDlg& dialog = OpenSpellChecker();
    // The stories were already gathered for the stored range, so this click has to gather them
    // anew. Otherwise Start would stop at "aaaq".
    dialog.GetRangeRadio(ProofReaderErrorBaseDlg::SelectedStory)->click();
    EXPECT_EQ(Doc().GetSpellChecker()->GetOptions()->GetCheckRange(), 0) << "saved with the spelling options";
    dialog.GetMainButton()->click();
    EXPECT_EQ(Word(dialog), "cccq");
    // Ignoring the only unknown word of the only story in range ends the check.
    dialog.GetMainButton()->click();
    EXPECT_EQ(messages.shown, std::vector<UINT>{5504});
}

TEST_F(ProofingDlgTest, ResumingAfterAnEditSearchesTheParagraphAgain)
{
    Build(u"aaaq bbbq", u"", u"");
    ShownMessages messages;
    SpellCheckerDlg& dialog = OpenSpellChecker();
    dialog.GetMainButton()->click();
    ASSERT_EQ(Word(dialog), "aaaq");
    dialog.Pause();
    EXPECT_EQ(dialog.GetMainButton()->text(), QStringLiteral("&Resume"));
    EXPECT_FALSE(dialog.GetChangeButton()->isEnabled());
    // The change-to box stays enabled during a pause because going into it is one of the ways to
    // resume.
    EXPECT_TRUE(dialog.GetChangeToBox()->isEnabled());
    // The user corrects the word shown and misspells another before it.
    StoryOf(0)->SetText(CString(u"zzzq fine bbbq"));
    // Going into the change-to box resumes first.
    QFocusEvent focus(QEvent::FocusIn);
    // Delivers the event at once and without a window on screen, so the state can be checked on
    // the next line.
    QCoreApplication::sendEvent(dialog.GetChangeToBox(), &focus);
    EXPECT_EQ(dialog.GetState(), ProofReaderErrorBaseDlg::Running);
    // The new word stands at offset 0, where "aaaq" was. Carrying on from behind the old word
    // would have missed it, so the paragraph is searched from its start.
    EXPECT_EQ(Word(dialog), "zzzq");
    dialog.GetMainButton()->click();
    EXPECT_EQ(Word(dialog), "bbbq");
}

TEST_F(ProofingDlgTest, IgnoredWordsKeepTheirStatusWhenTheDialogCloses)
{
    Build(u"aaaq bbbq", u"", u"");
    ShownMessages messages;
    SpellCheckerDlg& dialog = OpenSpellChecker();
    dialog.GetMainButton()->click();
    dialog.GetMainButton()->click(); // Ignore "aaaq"
    ASSERT_EQ(Word(dialog), "bbbq");
    // Closed while "bbbq" still waits for an answer, so that word must not be marked as ignored.
    dialog.GetCloseButton()->click();
    const Story::CParagraph& paragraph = *StoryOf(0)->GetParagraph(0);
    // The status is kept by character: 0 to 3 are "aaaq", 4 is the space and 5 is the first letter
    // of "bbbq".
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Story::CSpell::GetStatus(paragraph, i), Story::SpellStatus::Ignored) << i;
    EXPECT_NE(Story::CSpell::GetStatus(paragraph, 5), Story::SpellStatus::Ignored);
    // Closing by hand is not the end of a check, so the message shown there does not appear.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProofingDlgTest, AddAndIgnoreAllAndWordsWithoutAlternatives)
{
    Build(u"qqxqqxqq zxqvb zxqvb", u"", u"");
    ShownMessages messages;
    SpellCheckerDlg& dialog = OpenSpellChecker();
    dialog.GetMainButton()->click();
    ASSERT_EQ(Word(dialog), "qqxqqxqq");
    // The single row is a notice and not a suggestion, so the change-to box below holds the word
    // itself. The count is asserted because item(0) would be null in an empty list.
    ASSERT_EQ(dialog.GetSuggestionList()->count(), 1);
    EXPECT_EQ(dialog.GetSuggestionList()->item(0)->text(), QStringLiteral("No alternatives found"));
    EXPECT_EQ(dialog.GetChangeToBox()->text(), QStringLiteral("qqxqqxqq"));

    // A dictionary that cannot be written keeps the word on screen.
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::Rename);
    dialog.GetAddButton()->click();
    // Cleared before the second click on Add, which has to succeed with the same word.
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
    EXPECT_EQ(messages.shown, std::vector<UINT>{4775});
    EXPECT_EQ(Word(dialog), "qqxqqxqq");
    dialog.GetAddButton()->click();
    EXPECT_EQ(Word(dialog), "zxqvb");
    EXPECT_TRUE(Doc().GetSpellChecker()->IsWordCorrect(CString(u"qqxqqxqq"), 1033));

    dialog.GetIgnoreAllButton()->click();
    // The recorder is not emptied between the steps, so the earlier message from the failed Add is
    // still in front.
    EXPECT_EQ(messages.shown, (std::vector<UINT>{4775, 5504})) << "the second zxqvb is ignored too";
    // Only the word from Ignore All is here; the added word went to the dictionary instead.
    EXPECT_EQ(Doc().GetSpellChecker()->GetIgnoreList(), std::vector<CString>{CString(u"zxqvb")});
}

TEST_F(ProofingDlgTest, ProofReaderReportsSpellingOnlyWithItsOption)
{
    Build(u"One recieve two.", u"", u"");
    // The pass without spelling comes first because the other one corrects the text and would
    // leave nothing to report.
    for (bool spelling : {false, true}) {
        SCOPED_TRACE(spelling);
        ProofReaderOptions options;
        options.SetCheckSpelling(spelling);
        // The dialog is not handed these options, so they have to be stored before it is opened.
        options.SaveDefaultConfiguration();
        // Made inside the loop, so each pass starts with an empty list. The one from the pass
        // before is already destroyed by then.
        ShownMessages messages;
        ProofReaderDlg& dialog = OpenProofReader();
        EXPECT_EQ(dialog.GetMainButton()->text(), QStringLiteral("&Start"));
        EXPECT_FALSE(dialog.GetChangeButton()->isEnabled());
        dialog.GetMainButton()->click();
        if (!spelling) {
            // No grammar engine here: nothing is reported.
            EXPECT_EQ(messages.shown, std::vector<UINT>{4777});
            continue;
        }
        // Stops the test here if no error was found, since the checks below need one on show.
        ASSERT_TRUE(dialog.GetCurrentError());
        EXPECT_EQ(dialog.GetSentenceBox()->toPlainText(), QStringLiteral("One recieve two."));
        EXPECT_EQ(dialog.GetSentenceBox()->textCursor().selectedText(), QStringLiteral("recieve"));
        EXPECT_EQ(dialog.GetIgnoreRuleButton()->text(), QStringLiteral("Ignore All"));
        EXPECT_TRUE(dialog.GetChangeAllButton()->isEnabled());
        EXPECT_TRUE(dialog.GetAddButton()->isEnabled());
        // Change takes the selected alternative; the word is no text to delete.
        dialog.GetChangeButton()->click();
        EXPECT_EQ(Text(0), "One receive two.");
        EXPECT_EQ(messages.shown, std::vector<UINT>{4777});
    }
}

TEST_F(ProofingDlgTest, AnEditedSentenceReplacesTheWholeSentenceAndMovesPastIt)
{
    Build(u"Aaaq bbbq. Next cccq.", u"", u"");
    ProofReaderOptions options;
    options.SetCheckSpelling(true);
    options.SaveDefaultConfiguration();
    ShownMessages messages;
    ProofReaderDlg& dialog = OpenProofReader();
    dialog.GetMainButton()->click();
    // The sentence includes the space after its full stop. The replacement has to bring its own,
    // or the next sentence would follow without a gap.
    ASSERT_EQ(dialog.GetSentenceBox()->toPlainText(), QStringLiteral("Aaaq bbbq. "));
    EXPECT_FALSE(dialog.IsSentenceEdited());
    dialog.GetSentenceBox()->setPlainText(QStringLiteral("Zzzq wrong. "));
    EXPECT_TRUE(dialog.IsSentenceEdited());
    const int steps = Doc().GetCmdStack()->UndoSize();
    dialog.GetChangeButton()->click();
    EXPECT_EQ(Text(0), "Zzzq wrong. Next cccq.");
    // Replacing the sentence is a single undo step, although both of its misspelled words went at
    // once.
    EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), steps + 1);
    // The new sentence's own misspelling is passed over with it.
    ASSERT_TRUE(dialog.GetCurrentError());
    EXPECT_EQ(dialog.GetCurrentError()->text, CString(u"cccq"));
}

TEST_F(ProofingDlgTest, TheStoryEditorChecksOnlyItsStory)
{
    Build(u"aaaq", u"bbbq", u"");
    Caret(1);
    CurrentPage(0);
    // With this caret and page the stored range would normally select every story, so the result
    // below comes from the story editor setting alone.
    SetStoredRange(ProofReaderErrorBaseDlg::AllStories);
    m_dialog.reset(new SpellCheckerDlg(Navigator(), nullptr));
    // Has to be set before InitDialog, which chooses the range, so OpenSpellChecker cannot be used
    // here.
    m_dialog->SetInStoryEditor(true);
    ASSERT_TRUE(m_dialog->InitDialog());
    auto& dialog = static_cast<SpellCheckerDlg&>(*m_dialog);
    EXPECT_TRUE(dialog.GetRangeRadio(0)->isChecked());
    EXPECT_FALSE(dialog.GetRangeRadio(2)->isEnabled());
}

TEST_F(ProofingDlgTest, AHostedDialogLeavesItsContainerWhenTheCheckEnds)
{
    Build(u"recieve", u"", u"");
    ShownMessages messages;
    DialogContainer container;
    // Handed to the container and not to m_dialog, which would otherwise delete it a second time.
    auto* dialog = new SpellCheckerDlg(Navigator(), &container);
    container.AddDialog(dialog, nullptr);
    ASSERT_EQ(container.FindDialog(SpellCheckerDlg::IDD), dialog);
    dialog->GetMainButton()->click();
    // Changing the only error ends the check, and the dialog takes itself out of the container
    // during this click.
    dialog->GetChangeButton()->click();
    EXPECT_EQ(Text(0), "receive");
    EXPECT_EQ(container.GetDialogCount(), 0);
    EXPECT_EQ(messages.shown, std::vector<UINT>{5504});
    // No event loop runs in the test, so pending deferred deletions are carried out by hand while
    // the container and the document still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
