/*
 * Drives the story editor window through its commands, keys, boxes and dialogs, and checks the
 * results in the page's story, the document's undo stack and the editor's own layout. The fixture
 * builds a document with one text frame holding "hello world", and its helpers open the editor on
 * that story and send it commands the way a menu would. Page and editor share one story and one
 * undo stack but lay the text out separately, so many tests change one side and look at the other.
 * Editor options, AutoCorrect switches, pane sizes and the option dialog's last page are shared by
 * the whole process, so they are reset before or put back after use. Positions count glyphs from
 * 0, and the eleven letters of the sample text are followed by one closing glyph.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPalette>
#include <QLabel>
#include <QRadioButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "../AppTestSupport.h"
#include "../TextFrames.h"
#include "app/story/StoryFrame.h"
#include "app/story/StoryView.h"
#include "app/story/StoryViewFindOwner.h"
#include "app/story/StoryViewNavigator.h"
#include "dialogs/options/OptionsManager.h"
#include "dialogs/options/OptionsManagerPage.h"
#include "dialogs/proofing/SpellCheckerDlg.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/services/DialogService.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/commandbars/CXTPControlListBox.h"
#include "platform/ui/commandbars/CXTPControlPopup.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "text/commands/ITextToolbarCombo.h"
#include "text/commands/TextCmdHelper.h"
#include "text/find/FindReplaceTool.h"
#include "text/ui/FindReplaceToolDlg.h"
#include "commands/CmdTransaction.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/VorelACC.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "model/GoldenImage.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CLogGlyphState.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "support/TestShape.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/view/ViewHarness.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/ui/StoryStylePane.h"
#include "text/ui/StoryViewCfgOptions.h"
#include "settings/AppAttributesMgr.h"
#include "text/ui/TextoraEditCtrl.h"
#include "text/ui/TextoraNoteCtrl.h"
#include "text/ui/StoryStyleNotePane.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include <QImage>

namespace {

constexpr UINT kUndo = 57643;
constexpr UINT kRedo = 57644;
constexpr UINT kShowSpecial = 35029;
constexpr UINT kShowSpaces = 35028;

// A site with one text frame and the story editor open on its story, the
// caret where given.
class StoryEditorTest : public ::testing::Test
{
protected:
    // The steps end with an empty undo stack, so a test may expect UndoSize() to be exactly 1
    // after a single edit.
    void SetUp() override
    {
        // Each editor starts from the reset options, whatever an earlier
        // test left in the user's file.
        QFile::remove(GetStoryViewOptions().GetConfigFile().ToQString());
        // Deleting the file drops what was stored, but the options object lives as long as the
        // process and would still hold the last test's values, so it is reset as well.
        GetStoryViewOptions().SetDefaults();
        // The typing below is checked as typed: no AutoCorrect rule runs.
        for (const Rule& rule : kRules) {
            // Old values are pushed in the order of kRules, so entry i of m_saved belongs to
            // kRules[i]; TearDown relies on that pairing.
            m_saved.push_back((GetAutoCorrectOptions().*rule.get)());
            (GetAutoCorrectOptions().*rule.set)(false);
        }
        // The frame is 300000 units wide; the picture import test uses that width as the limit for
        // a shrunk picture.
        m_pFrame = AddTextFrame(m_harness.Document(), 0, CRect(0, 0, 300000, 100000), m_fonts);
        m_pFrame->SetText(CString(u"hello world"));
        // Setting up the frame and its text must not count as steps that a test could undo or
        // would have to subtract.
        m_harness.Document().GetCmdStack()->Clear();
    }
    // Runs before the fixture's members are destroyed, so the editor closes while the document it
    // shows still exists.
    void TearDown() override
    {
        // A test may have closed the editor itself, in which case there is no open window left to
        // close.
        if (StoryFrame* open = StoryFrame::GetOpen())
            open->close();
        // Handles what the close has queued before the switches are put back and the document
        // goes.
        QApplication::processEvents();
        for (std::size_t i = 0; i < m_saved.size(); ++i)
            (GetAutoCorrectOptions().*kRules[i].set)(m_saved[i]);
    }

    Story::CStory* GetStory() const { return m_pFrame->GetStory(0); }
    // The object on the frame's layer, standing inline before glyph `at`.
    Kernel::CPtr<GlyphObject> PutInText(DrawObject* object, int at)
    {
        // The object joins the layer first, right after the frame, and is then wrapped in an
        // inline glyph for the story. The returned pointer lets a test go on reading the glyph's
        // settings whatever happens to it in the text.
        m_pFrame->InsertAfter(object);
        Kernel::CPtr<GlyphObject> glyph(new GlyphObject(object, GlyphObject::Anchoring::Inline));
        // The new glyph borrows the attributes of glyph 0, so it brings no formatting of its own
        // into the text.
        GetStory()->Insert(at, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph.get()),
                                                      GetStory()->GetState(0).GetAttsPtr())});
        return glyph;
    }
    // Opens the editor with the caret before glyph `caret`: 5 puts it between "hello" and the
    // space, 11 after the last letter. Returns null when no editor opens, so callers check the
    // result before using it.
    StoryFrame* Open(int caret)
    {
        // This selection merely carries the caret across and ends with the call. Tests read the
        // editor's caret from the view's own selection instead.
        Story::CSelection selection(&m_harness.Document().GetTextRoot());
        selection.SetCaret(GetStory()->ToLogPos(caret));
        StoryFrame* frame = StoryFrame::OpenStoryEditor(&m_harness.Document());
        if (frame)
            frame->SetStory(GetStory(), &selection);
        return frame;
    }
    // Works like choosing a menu item: the command is first asked for its state and is sent only
    // if enabled. True means that it was enabled and handled, not that the text changed; a command
    // whose dialog is cancelled still returns true.
    static bool Run(StoryView& view, UINT id)
    {
        CCmdUI ui(id);
        ui.DoUpdate(&view, true);
        return ui.IsEnabled() && view.OnCmdMsg(id, CN_COMMAND);
    }

    // Declared first, so it is built before the harness and destroyed after it.
    AppTestEnvironment m_env;
    ViewHarness m_harness;
    Story::FixedMetricsFontProvider m_fonts;
    // Filled by SetUp and not deleted here; GetStory() reads the story through it at each call.
    Frame* m_pFrame = nullptr;
    // One AutoCorrect switch as a pair of member function pointers, so that SetUp and TearDown can
    // save, clear and restore the switches in a loop.
    struct Rule
    {
        bool (AppAutoCorrectCfgOptions::*get)() const;
        void (AppAutoCorrectCfgOptions::*set)(bool);
    };
    // A switch that could alter the typed sample text belongs in this table; adding a row is
    // enough to have it turned off and put back.
    static constexpr Rule kRules[] = {
        {&AppAutoCorrectCfgOptions::GetCorrectTwoInitialCaps, &AppAutoCorrectCfgOptions::SetCorrectTwoInitialCaps},
        {&AppAutoCorrectCfgOptions::GetCapitaliseFirstLetterOfSentence,
         &AppAutoCorrectCfgOptions::SetCapitaliseFirstLetterOfSentence},
        {&AppAutoCorrectCfgOptions::GetCapitaliseDayNames, &AppAutoCorrectCfgOptions::SetCapitaliseDayNames},
        {&AppAutoCorrectCfgOptions::GetReplaceTextAsYouType, &AppAutoCorrectCfgOptions::SetReplaceTextAsYouType},
        {&AppAutoCorrectCfgOptions::GetApplySmartQuotes, &AppAutoCorrectCfgOptions::SetApplySmartQuotes},
        {&AppAutoCorrectCfgOptions::GetReplaceOrdinalsWithSuperscript,
         &AppAutoCorrectCfgOptions::SetReplaceOrdinalsWithSuperscript},
        {&AppAutoCorrectCfgOptions::GetReplaceFractionsWithSymbol,
         &AppAutoCorrectCfgOptions::SetReplaceFractionsWithSymbol},
        {&AppAutoCorrectCfgOptions::GetCorrectCapsLock, &AppAutoCorrectCfgOptions::SetCorrectCapsLock},
    };
    // Parallel to kRules, in the same order.
    std::vector<bool> m_saved;
};

} // namespace

// Typing goes into the shared story, so the page's text, its modified flag and its layout must
// follow at once. Undo is then tried from both sides: on the document's stack directly and through
// the editor's commands.
TEST_F(StoryEditorTest, TypingInTheEditorChangesThePageStoryAndIsTheDocumentsUndoStep)
{
    StoryFrame* frame = Open(5);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    TextoraEditCtrl* control = view->GetMainControl();
    EXPECT_EQ(control->GetStory(), GetStory());
    EXPECT_EQ(view->GetSelection()->GetCaret(), GetStory()->ToLogPos(5)) << "the page's caret came over";

    // The caret stands after "hello", so the four keys of " big" turn the text into "hello big
    // world".
    control->setFocus();
    QTest::keyClicks(control, QStringLiteral(" big"));
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello big world"));
    EXPECT_TRUE(m_harness.Document().IsModified());
    // The page's own layout follows at once.
    EXPECT_TRUE(m_pFrame->GetFrameLayout()->IsPublishedCurrent());

    // Undo on the page's stack takes the editor's typing back, and the
    // editor shows it.
    VCCmdStack* stack = m_harness.Document().GetCmdStack();
    // Four keys make at most four steps. The loop also ends when the stack runs empty, so the
    // check holds whether the keys were joined into one step or kept apart.
    for (int i = 0; i < 4 && stack->CanUndo(); ++i)
        stack->Undo();
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello world"));
    // The editor lays out when it paints, and nothing has painted since the undo, so the layout is
    // asked for by hand.
    control->Compose();
    EXPECT_TRUE(control->GetLayout()->IsPublishedCurrent());

    // And the editor's Undo and Redo step through the same history.
    QTest::keyClicks(control, QStringLiteral("!"));
    // The exclamation mark landing right after "hello" also shows that the undo put the caret back
    // at 5.
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello! world"));
    EXPECT_TRUE(Run(*view, kUndo));
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello world"));
    EXPECT_TRUE(Run(*view, kRedo));
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello! world"));
}

// The reverse direction: the text changes through a selection of the page, and the editor's
// separate layout has to pick up the change.
TEST_F(StoryEditorTest, AnEditOnThePageShowsInTheEditor)
{
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    TextoraEditCtrl* control = frame->GetStoryView()->GetMainControl();
    Story::CSelection page(&m_harness.Document().GetTextRoot());
    // Position 11 is the end of the text, after the "d" of "world" and before the closing glyph.
    page.SetCaret(GetStory()->ToLogPos(11));
    {
        CmdTransaction transaction(&m_harness.Document(), CString());
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertText(CString(u" again"))), &page);
        // The transaction ends with this block, so the edit is complete before the editor
        // repaints.
        transaction.FastUpdate();
    }
    // The editor's own layout lays the new words out at its next paint.
    control->repaint();
    // The composed result is missing until the column has been laid out, hence the check before
    // its lines are read.
    const auto composed = control->GetColumn()->GetComposed();
    ASSERT_NE(composed, nullptr);
    int glyphs = 0;
    // Each line part covers the glyphs from GetFirst() up to but not including GetEnd(), so the
    // differences add up to the glyphs laid out. A layout still from before the edit would come
    // out six short, the length of " again".
    for (const Story::CLinePart& line : composed->lines)
        glyphs += line.GetEnd() - line.GetFirst();
    EXPECT_EQ(glyphs, GetStory()->GetParagraph(0)->size()) << "every glyph of \"hello world again\" is laid out";
}

// An editor must not stay open on a story that has left the document.
TEST_F(StoryEditorTest, RemovingTheStoryClosesTheEditor)
{
    ASSERT_NE(Open(0), nullptr);
    // Holds a reference of the test's own, so the story outlives its removal and the editor can
    // still let go of it while it closes.
    Kernel::CPtr<Story::CStory> keep(GetStory());
    m_harness.Document().GetTextRoot().Remove(GetStory());
    // The close may be queued rather than done inside Remove(). The second pass runs work that the
    // first one left waiting.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(StoryFrame::GetOpen(), nullptr);
}

// A document has one editor window: asking again returns the same frame instead of opening a
// second.
TEST_F(StoryEditorTest, OpeningAgainForTheSameDocumentKeepsTheWindow)
{
    StoryFrame* first = Open(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(StoryFrame::OpenStoryEditor(&m_harness.Document()), first);
    // The document's windows list the editor first, so closing the last
    // page window closes it before the document goes.
    CDocTemplate::IFrames* frames = CDocTemplate::GetFrames();
    // The list of windows is looked at only when a frames service has been set; without one the
    // first half of the test stands alone.
    if (frames) {
        const std::vector<CFrameWnd*> windows = frames->GetViewFrames(m_harness.Document());
        // Calling front() on an empty vector is undefined, so the test stops here if no window is
        // listed.
        ASSERT_FALSE(windows.empty());
        EXPECT_TRUE(frames->IsStoryFrame(windows.front()));
    }
}

// The zoom is kept in two places, the options and the control, and both must hold the same clamped
// value.
TEST_F(StoryEditorTest, ZoomIsHeldWithinItsLimitsInTheControlAndTheOptions)
{
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    const struct
    {
        // The limits are 4 and 5000. A request of 2 is raised to 4 and 9000 is lowered to 5000,
        // while 4, 150 and 5000 stay as asked, so the limits themselves are allowed.
        double asked, held;
    } rows[] = {{2, 4}, {3, 4}, {9000, 5000}, {150, 150}, {4, 4}, {5000, 5000}};
    for (const auto& row : rows) {
        view->SetZoom(row.asked);
        EXPECT_EQ(GetStoryViewOptions().GetZoom(), row.held) << row.asked;
        EXPECT_EQ(view->GetMainControl()->GetZoom(), row.held) << row.asked;
    }
    // The control's own gesture ends at the same place.
    view->GetMainControl()->SetZoom(3);
    // The last row left both places at 5000, so finding 4 here shows that the control passes its
    // own change on to the options.
    EXPECT_EQ(GetStoryViewOptions().GetZoom(), 4);
    EXPECT_EQ(view->GetMainControl()->GetZoom(), 4);
}

// The two commands share three states: no marks, special marks, and special marks with spaces.
// Spaces are not shown without the special marks.
TEST_F(StoryEditorTest, SpecialCharacterCommandsStepThroughTheirMarks)
{
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    // A reference to the shared options, so it shows the new state after each command.
    const StoryViewCfgOptions& options = GetStoryViewOptions();
    // The steps build on one another, so the starting state must be the one without marks.
    ASSERT_FALSE(options.GetShowCharsSpecial());
    ASSERT_FALSE(options.GetShowCharsSpaces());
    // From both marks on, the special command takes away just the spaces, while the spaces command
    // takes away both. From no marks, the spaces command turns both on at once. The rows depend on
    // their order, since each starts where the one before ended.
    const struct
    {
        UINT command;
        bool special, spaces;
    } steps[] = {{kShowSpecial, true, false},
                 {kShowSpaces, true, true},
                 {kShowSpecial, true, false},
                 {kShowSpecial, false, false},
                 {kShowSpaces, true, true},
                 {kShowSpaces, false, false}};
    for (const auto& step : steps) {
        ASSERT_TRUE(Run(*view, step.command)) << step.command;
        EXPECT_EQ(options.GetShowCharsSpecial(), step.special) << step.command;
        EXPECT_EQ(options.GetShowCharsSpaces(), step.spaces) << step.command;
    }
    // The note pane is never shown checked; its command keeps the wish only.
    CCmdUI note(35052);
    // Asks for the command's state without running it.
    note.DoUpdate(view, true);
    EXPECT_EQ(note.GetCheck(), 0);
}

// The width of the style pane is kept in a static shared by the views, so it outlasts this editor;
// the double-click at the end also leaves the default for later tests.
TEST_F(StoryEditorTest, TheStyleSplitterStopsShortOfHalfAndADoubleClickRestoresIt)
{
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    // A fixed size, wide enough that half the view lies well beyond the pane's default width.
    frame->resize(800, 600);
    StoryView* view = frame->GetStoryView();
    ASSERT_TRUE(Run(*view, 35053));
    EXPECT_TRUE(GetStoryViewOptions().GetShowStyleNameMode());
    ASSERT_FALSE(view->GetStylePane()->isHidden());
    // Taken after the pane is shown, since the position of the splitter depends on it.
    const QPoint splitter = view->GetStyleSplitter().center();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, splitter);
    // Ten pixels from the right edge is far past the middle, so the limit has to hold the splitter
    // back.
    QTest::mouseMove(view, QPoint(view->width() - 10, splitter.y()));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(view->width() - 10, splitter.y()));
    EXPECT_LT(StoryView::GetStylePaneWidthShared(), view->width() / 2);
    // Together with the check above this allows exactly one whole number, half the width less one:
    // 399 in a view 800 pixels wide.
    EXPECT_GE(StoryView::GetStylePaneWidthShared(), view->width() / 2 - 1);
    // The drag has moved the splitter, so its centre is read anew; the old point would miss it.
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, view->GetStyleSplitter().center());
    EXPECT_EQ(StoryView::GetStylePaneWidthShared(), StoryView::kDefaultStylePaneWidth);
    // The text moves right of the pane and the splitter.
    EXPECT_EQ(view->GetMainControl()->geometry().left(),
              StoryView::kDefaultStylePaneWidth + StoryView::kSplitterWidth);
}

// The accelerator context is a single global value that the view takes over while active and must
// give back both on deactivation and on closing.
TEST_F(StoryEditorTest, TheViewHoldsTheStoryEditorsKeysWhileActive)
{
    // A known starting context, so that "given back" can be checked against 0.
    VorelACC::SetContext(0);
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    view->OnActivateView(true, view, nullptr);
    EXPECT_EQ(VorelACC::GetContext(), StoryView::kStoryEditorContext);
    // Activated twice in a row, the view must not remember its own context as the one to return
    // to; otherwise the single deactivation below would leave the editor's keys in force.
    view->OnActivateView(true, view, nullptr);
    view->OnActivateView(false, nullptr, view);
    EXPECT_EQ(VorelACC::GetContext(), 0) << "the page's context is back";
    // Active again, so the close below has a context to give back without a deactivation before
    // it.
    view->OnActivateView(true, view, nullptr);
    frame->close();
    QApplication::processEvents();
    EXPECT_EQ(VorelACC::GetContext(), 0) << "closing the editor gives the context back too";
}

// The window's placement goes through the user's registry: an unreadable value falls back to the
// default position, and a valid one written on close is used by the next window.
TEST_F(StoryEditorTest, ThePlacementIsKeptBetweenWindows)
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    ASSERT_NE(registry, nullptr);
    // A value that is no window placement counts as none.
    registry->Set(CString(), LoadResString(StoryFrame::kStrPlacement), QByteArray("abc"));
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a screen 1920 pixels wide the left edge is at 240 and the width is 1440, which leaves the
    // same 240 on the right.
    EXPECT_EQ(frame->geometry().left(), screen.width() / 8) << "the first window sits an eighth in";
    EXPECT_EQ(frame->geometry().width(), screen.width() * 3 / 4);
    // Chosen to differ from the default placement, so the second window cannot land there by
    // chance.
    frame->setGeometry(40, 50, 500, 400);
    frame->close();
    QApplication::processEvents();
    QByteArray stored;
    ASSERT_TRUE(registry->Get(CString(), LoadResString(StoryFrame::kStrPlacement), stored));
    // The stored value is now 44 bytes long, so closing has replaced the three bytes planted
    // above.
    EXPECT_EQ(stored.size(), 44);
    StoryFrame* again = Open(0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->geometry(), QRect(40, 50, 500, 400));
}

// Closing the editor must save the options to the file, not just leave them changed in memory.
TEST_F(StoryEditorTest, ClosingTheEditorWritesItsOptions)
{
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    // The starting value is remembered rather than assumed, so the test does not depend on which
    // way the default is set.
    const bool formatted = GetStoryViewOptions().GetShowLayoutMode();
    ASSERT_TRUE(Run(*frame->GetStoryView(), 35050));
    EXPECT_NE(GetStoryViewOptions().GetShowLayoutMode(), formatted) << "Formatting switches the layout mode";
    frame->close();
    QApplication::processEvents();
    // Memory is turned back to the old value first. If the load below then yields the switched
    // value, it can only have come from the file written on close.
    GetStoryViewOptions().SetShowLayoutMode(formatted);
    ASSERT_TRUE(GetStoryViewOptions().LoadDefaultConfiguration());
    EXPECT_NE(GetStoryViewOptions().GetShowLayoutMode(), formatted) << "the switch as it was left";
}

// Compares a picture of the whole view with a stored one. Whatever could vary between runs, such
// as palette, font, size, focus and marks, is fixed before the picture is taken.
TEST_F(StoryEditorTest, GoldenViewWithStyleNamesMarksAndAPageBreakLabel)
{
    StoryFrame* frame = Open(5);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    // A page break after "hello", then the rest on its own.
    view->GetMainControl()->ApplyCmd(Kernel::CPtr<VCCmd>(
        new Story::CCmdInsertGlyphs(Story::CGlyphFactory::GetInstance().GetBreak(Story::Break::Page), true)));
    // A long style name ends with an ellipsis in the pane.
    view->GetSelection()->SelectAll();
    view->GetMainControl()->ApplyCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyParaDelta(
        Story::Delta(Story::ParaString::StyleName, CString(u"Body Text With A Very Long Style Name")).get())));
    // Collapses the selection made above, so that no highlight appears in the picture.
    view->GetSelection()->SetCaret(GetStory()->ToLogPos(0));
    ASSERT_TRUE(Run(*view, 35053));
    ASSERT_TRUE(Run(*view, kShowSpecial));
    // Colours and the label font of its own, whatever earlier tests set.
    QPalette colours;
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::Window, QColor(240, 240, 240));
    colours.setColor(QPalette::Button, QColor(240, 240, 240));
    colours.setColor(QPalette::Light, Qt::white);
    colours.setColor(QPalette::Shadow, QColor(105, 105, 105));
    view->setPalette(colours);
    view->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // The stored picture has the same size; another one would fail the size check before a pixel
    // is compared.
    view->resize(480, 160);
    // Keeps parts that depend on focus, such as a caret, from changing the picture between runs.
    view->GetMainControl()->clearFocus();
    view->GetMainControl()->Compose();
    // Both pictures are brought to the same 32-bit format, so the comparison works on like pixels.
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const char* name = "story-editor/style-pane-marks-page-break.png";
    // With the variable set to 1 the picture goes to the golden helper under its name and the
    // tolerant comparison below is skipped.
    if (qEnvironmentVariable("TESSARY_UPDATE_GOLDEN") == QStringLiteral("1")) {
        ExpectMatchesGolden(shown, name);
        return;
    }
    // Text antialiasing follows what earlier tests of the process set up,
    // by up to a few dozen steps on glyph edges; layout faults (a missing
    // name, label, mark or line) differ far more.
    const QImage golden =
        QImage(qEnvironmentVariable("TESSARY_TEST_DATA") + QStringLiteral("/golden/") + QString::fromUtf8(name))
            .convertToFormat(QImage::Format_ARGB32);
    // A stored picture that cannot be read gives an empty image of size 0 by 0, so that case stops
    // here too.
    ASSERT_EQ(golden.size(), shown.size());
    // Differences of up to 48 steps are put down to antialiasing; not one pixel may differ by
    // more.
    EXPECT_EQ(CountDifferingPixels(shown, golden, 48), 0);
}

// The paste goes in at the caret after "hello" and counts as one step, and with an empty clipboard
// the command is off.
TEST_F(StoryEditorTest, PasteTakesTheClipboardsTextAtTheCaretAsOneStep)
{
    StoryFrame* frame = Open(5);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    QGuiApplication::clipboard()->setText(QStringLiteral(", pasted"));
    ASSERT_TRUE(Run(*view, 57637));
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello, pasted world"));
    EXPECT_EQ(m_harness.Document().GetCmdStack()->UndoSize(), 1);
    ASSERT_TRUE(Run(*view, kUndo));
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello world"));
    // With the clipboard emptied the command is only asked for its state, not sent.
    QGuiApplication::clipboard()->clear();
    CCmdUI paste(57637);
    paste.DoUpdate(view, true);
    EXPECT_FALSE(paste.IsEnabled()) << "nothing to paste";
}

namespace {

// The editor's boxes are named after their command, so id 35112 is looked up as "combo-35112".
// Returns null when the frame has no box for the id.
QComboBox* Box(StoryFrame& frame, UINT id)
{
    return frame.findChild<QComboBox*>(QStringLiteral("combo-%1").arg(id));
}

// Types into the box and presses Enter there, as the keyboard does: the
// keys go to its edit part, which holds the focus.
void Enter(QComboBox& box, const QString& text)
{
    // The old text is selected first so that the typed text replaces it instead of being added to
    // it; Enter then commits the entry.
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), text);
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
}

// Chooses the row of the text from the open list.
void Choose(QComboBox& box, const QString& text)
{
    // Opens the list as a user would, so the key press below goes to a list that is showing.
    box.showPopup();
    const int row = box.findText(text);
    // The text must match a row exactly, including leading spaces. A failure here leaves only this
    // helper, not the test that called it.
    ASSERT_GE(row, 0) << text.toStdString();
    // Making a row current in the list does not choose it yet; the Return key does, and the box
    // then reports the choice as one made by the user.
    box.view()->setCurrentIndex(box.model()->index(row, 0));
    QTest::keyClick(box.view(), Qt::Key_Return);
}

} // namespace

// Looks the controls up by id and object name, so it notices a button or box dropped from the bars
// even if no test uses it.
TEST_F(StoryEditorTest, TheBarsShowTheTextBoxesTheFormattingButtonsAndTheDropDowns)
{
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    VUICommandBars* bars = frame->GetCommandBars();
    QToolBar* text = bars->GetToolBar(StoryFrame::kTextBar);
    ASSERT_NE(text, nullptr);
    for (const UINT id : {35112u, 35108u, 35111u, 35047u, 35048u})
        EXPECT_NE(Box(*frame, id), nullptr) << id;
    // Every formatting button of the Text bar shows, with its icon.
    QList<UINT> shown;
    // Separators and actions without an icon are left out, so finding an id in the list proves
    // both the button and its icon.
    for (QAction* action : text->actions())
        if (!action->isSeparator() && !action->icon().isNull())
            shown << action->data().toUInt();
    for (const UINT id : {34224u, 34259u, 34307u, 34222u, 34219u, 34223u, 34221u, 34505u, 34517u, 34230u, 34252u})
        EXPECT_TRUE(shown.contains(id)) << id;
    // Undo and Redo drop their histories, the marks button its two states.
    for (const UINT id : {kUndo, kRedo, 35027u})
        EXPECT_NE(frame->findChild<QToolButton*>(QStringLiteral("dropdown-%1").arg(id)), nullptr) << id;
}

// A style and then a font are applied through the boxes, each adding one step to the document's
// stack, and the editor's Undo takes them back in reverse order.
TEST_F(StoryEditorTest, AStyleAndAFontChosenInTheEditorsBoxesAreStepsOfThePagesStory)
{
    m_harness.Document().GetStoryRoot()->GetStyleSheet()->Add(Story::CStyle(CString(u"Body"), true));
    // The list names every style of the sheet, not only those used.
    AppAttributesMgr* settings = GetAppAttributes();
    ASSERT_NE(settings, nullptr);
    int showAll = 0;
    settings->Get(CString(u"Show All Text Styles"), showAll);
    settings->Set(CString(u"Show All Text Styles"), 1);
    struct Restore
    {
        AppAttributesMgr* settings;
        int value;
        // Done in a destructor because a failed ASSERT returns from the test early, and the
        // program-wide setting must be put back then too.
        ~Restore() { settings->Set(CString(u"Show All Text Styles"), value); }
    } restore{settings, showAll};
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    // Selects "hello", glyphs 0 to 5. The style works on the paragraph and the font on the
    // selected glyphs.
    view->GetSelection()->SetRange(GetStory()->ToLogPos(0), GetStory()->ToLogPos(5));
    const CString face = view->GetTextCmdHelper()->GetGlyphAttsRange()->Get(Story::GlyphString::FontName);
    // Picks a font the selection does not have yet, since entering the current one would not show
    // a change.
    const QString chosenFace =
        face == CString(u"DejaVu Serif") ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Serif");
    VCCmdStack* stack = m_harness.Document().GetCmdStack();
    // The counts below are relative to this number, so earlier steps do not matter.
    const int steps = stack->UndoSize();

    QComboBox* style = Box(*frame, 35112);
    ASSERT_NE(style, nullptr);
    Choose(*style, QStringLiteral("Body"));
    EXPECT_EQ(GetStory()->GetParagraph(0)->GetStyleName(), CString(u"Body")) << "the page's story has the style";
    EXPECT_EQ(stack->UndoSize(), steps + 1);

    QComboBox* font = Box(*frame, 35108);
    ASSERT_NE(font, nullptr);
    Enter(*font, chosenFace);
    EXPECT_EQ(view->GetTextCmdHelper()->GetGlyphAttsRange()->Get(Story::GlyphString::FontName), CString(chosenFace));
    EXPECT_EQ(stack->UndoSize(), steps + 2);

    // The idle update shows the selection's font in the editor's own box;
    // outside the editor's commands no box is found.
    font->clearFocus();
    // Puts the focus back into the text, as when the user has finished with the box, before the
    // idle update refreshes it.
    view->GetMainControl()->setFocus();
    frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(font->currentText(), chosenFace);
    EXPECT_EQ(ITextToolbarCombo::Find(35108), nullptr);

    // Undo in the editor takes each back.
    ASSERT_TRUE(Run(*view, kUndo));
    EXPECT_EQ(view->GetTextCmdHelper()->GetGlyphAttsRange()->Get(Story::GlyphString::FontName), face);
    ASSERT_TRUE(Run(*view, kUndo));
    EXPECT_NE(GetStory()->GetParagraph(0)->GetStyleName(), CString(u"Body"));
    EXPECT_EQ(stack->UndoSize(), steps);
}

// The list under the Undo button shows the newest step first, and choosing a row undoes that step
// and those above it together.
TEST_F(StoryEditorTest, TheUndoListOfTheEditorUndoesTheChosenSteps)
{
    StoryFrame* frame = Open(11);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    for (const char16_t* word : {u" one", u" two", u" three"}) {
        // Each word gets a transaction of its own that ends with the loop's turn, so there are
        // three steps, each listed under its word.
        CmdTransaction transaction(&m_harness.Document(), CString(word));
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertText(CString(word))), view->GetSelection());
    }
    ASSERT_EQ(GetStory()->GetText(), CString(u"hello world one two three"));
    VUICommandBars* bars = frame->GetCommandBars();
    CXTPCommandBar* standard = bars->GetCommandBar(*bars->GetToolBar(StoryFrame::kStandardBar));
    // The Undo button is a popup control whose first item is the list box.
    auto* undo = dynamic_cast<CXTPControlPopup*>(standard->FindControl(kUndo));
    ASSERT_NE(undo, nullptr);
    auto* list = dynamic_cast<CXTPControlListBox*>(undo->GetCommandBar()->GetAt(0));
    ASSERT_NE(list, nullptr);
    auto* menu = static_cast<QMenu*>(undo->GetCommandBar()->GetWidget());
    // The menu is opened before the entries are read, so the list is seen as the user would see
    // it.
    menu->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    ASSERT_GE(list->GetEntries().size(), 3);
    EXPECT_EQ(list->GetEntries().mid(0, 3), (QStringList{QStringLiteral(" three"), QStringLiteral(" two"),
                                                         QStringLiteral(" one")}));
    // Row 1 is " two". Rows 0 and 1 are undone together, which removes " three" and " two" and
    // leaves "hello world one".
    list->PointAt(1);
    // Sends the list's own click signal for the row, in place of a mouse click at a position on
    // the screen.
    emit list->GetList()->itemClicked(list->GetList()->item(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello world one")) << "two steps undone at once";
}

// The story box both lists and renames: choosing a listed entry switches the editor, while typed
// text becomes the name of the story shown.
TEST_F(StoryEditorTest, TheStoryAndZoomBoxesSwitchRenameAndZoom)
{
    // The second frame lies below the first on the same page, so the document has two stories to
    // choose from.
    Frame* second = AddTextFrame(m_harness.Document(), 0, CRect(0, 200000, 300000, 300000), m_fonts);
    second->SetText(CString(u"second story"));
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    QComboBox* stories = Box(*frame, 35047);
    ASSERT_NE(stories, nullptr);
    frame->OnIdleUpdateCmdUI();
    // An entry is made of two spaces, the story's number, a hyphen and its text; Choose() needs
    // that exact string.
    EXPECT_EQ(stories->currentText(), QStringLiteral("  1-hello world"));

    // The list names every story; choosing one switches the editor.
    Choose(*stories, QStringLiteral("  2-second story"));
    EXPECT_EQ(view->GetMainControl()->GetStory(), second->GetStory(0));

    // A name typed and entered becomes the shown story's name.
    Enter(*stories, QStringLiteral("Harbour"));
    // The rename reaches the second story because the choice above made it the one shown.
    EXPECT_EQ(second->GetStory(0)->GetName(), CString(u"Harbour"));

    // The zoom box: a typed zoom within the limits, a chosen one as listed.
    QComboBox* zoom = Box(*frame, 35048);
    ASSERT_NE(zoom, nullptr);
    // The box clamps as SetZoom does: "2" becomes 4, and "9000%" is read with its percent sign and
    // becomes 5000.
    const struct
    {
        QString typed;
        double held;
    } rows[] = {{QStringLiteral("137"), 137}, {QStringLiteral("2"), 4}, {QStringLiteral("9000%"), 5000}};
    for (const auto& row : rows) {
        Enter(*zoom, row.typed);
        EXPECT_EQ(GetStoryViewOptions().GetZoom(), row.held) << row.typed.toStdString();
        EXPECT_EQ(view->GetMainControl()->GetZoom(), row.held) << row.typed.toStdString();
    }
    // The last row left the zoom at 5000, so 150 can only come from the chosen entry.
    Choose(*zoom, QStringLiteral("150%"));
    EXPECT_EQ(GetStoryViewOptions().GetZoom(), 150);
}

// The find engine is shared with the rest of the program, so the test checks that the editor's
// dialog drives it and that matches are selected in the editor's layout rather than the page's.
TEST_F(StoryEditorTest, FindFromTheEditorSelectsInItsTextAndReplaceIsOneStep)
{
    FindReplaceTool engine;
    // Registers a local engine as the program's. It has to be unregistered before it goes out of
    // scope, and the inner block sees to it that the editor is gone by then.
    FindReplaceTool::Set(&engine);
    {
        StoryFrame* frame = Open(0);
        ASSERT_NE(frame, nullptr);
        StoryView* view = frame->GetStoryView();
        // Ctrl+F asks for a handler first: it is there, and shows nothing yet.
        CmdHandlerInfo handler;
        EXPECT_TRUE(view->OnCmdMsg(34247, CN_COMMAND, nullptr, &handler));
        const FindReplaceToolDlg* waiting = view->GetFindOwner().GetFindDialog();
        // The dialog may not have been made yet, or may exist but be hidden; both mean that asking
        // for the handler showed nothing.
        EXPECT_TRUE(!waiting || !waiting->isVisible());
        ASSERT_TRUE(Run(*view, 34247));
        FindReplaceToolDlg* dialog = view->GetFindOwner().GetFindDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(engine.GetListener(), dialog) << "the editor's dialog drives the engine";

        ASSERT_TRUE(engine.SetFindText(CString(u"world"), false));
        ASSERT_TRUE(engine.FindFromDialog(true, false));
        const Story::CSelection* selection = view->GetSelection();
        // The same text position exists in both layouts, so the selection's layout tells whether
        // the editor or the page was addressed.
        EXPECT_EQ(selection->GetLayout(), view->GetCurrentLayout()) << "the match is selected in the editor";
        // "hello " takes the glyphs 0 to 5, so "world" runs from 6 up to 11.
        EXPECT_EQ(selection->GetRanges().front().GetFrom(), GetStory()->ToLogPos(6));
        EXPECT_EQ(selection->GetRanges().front().GetTo(), GetStory()->ToLogPos(11));

        // Replace changes the page's story as one step that Undo takes back.
        VCCmdStack* stack = m_harness.Document().GetCmdStack();
        const int steps = stack->UndoSize();
        ASSERT_TRUE(engine.SetReplaceText(CString(u"harbour"), nullptr, nullptr));
        engine.Replace(false);
        EXPECT_EQ(GetStory()->GetText(), CString(u"hello harbour"));
        EXPECT_EQ(stack->UndoSize(), steps + 1);
        ASSERT_TRUE(Run(*view, kUndo));
        EXPECT_EQ(GetStory()->GetText(), CString(u"hello world"));
        frame->close();
        // Processing events outside a running event loop does not carry out deferred deletions, so
        // they are requested by type. The editor is then gone before the engine is unregistered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FindReplaceTool::Set(nullptr);
}

// The view hosts the Spell Checker itself and keeps one dialog per id, with a navigator that works
// on the editor's text instead of the page.
TEST_F(StoryEditorTest, TheSpellCheckerFromTheEditorIsItsOwnAndComesBackWhenAskedAgain)
{
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    ASSERT_TRUE(Run(*view, 35269));
    auto* dialog = dynamic_cast<SpellCheckerDlg*>(view->FindDialog(SpellCheckerDlg::IDD));
    ASSERT_NE(dialog, nullptr) << "the editor hosts its Spell Checker";
    EXPECT_NE(dynamic_cast<StoryViewNavigator*>(dialog->GetNavigator()), nullptr) << "it walks the editor's text";
    ASSERT_TRUE(Run(*view, 35269));
    // The same pointer and a count of 1 rule out both a second dialog and a replacement for the
    // first.
    EXPECT_EQ(view->FindDialog(SpellCheckerDlg::IDD), dialog);
    EXPECT_EQ(view->GetDialogCount(), 1) << "asked again, the same dialog comes forward";

    // The navigator selects in the editor and can switch it to a story.
    StoryViewNavigator navigator(&m_harness.Document(), view);
    // A navigator made directly for the view, which tests the selecting apart from the dialog.
    ASSERT_TRUE(navigator.SelectRange(GetStory()->ToLogPos(0), GetStory()->ToLogPos(5)));
    EXPECT_EQ(view->GetSelection()->GetRanges().front().GetTo(), GetStory()->ToLogPos(5));
    EXPECT_EQ(navigator.GetStoryLayout(GetStory()), view->GetCurrentLayout());
    EXPECT_FALSE(navigator.IsRangeHidden(GetStory(), GetStory()->ToLogPos(0), GetStory()->ToLogPos(5)));
    EXPECT_EQ(navigator.GetObjectAt(GetStory()->ToLogPos(0)), nullptr);
}

// Runs the command twice, first cancelled and then accepted, so the single undo step at the end
// must come from the second run.
TEST_F(StoryEditorTest, PasteSpecialOffersTheTextFormsAndPastesTheChosenOneAsOneStep)
{
    StoryFrame* frame = Open(5);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    QGuiApplication::clipboard()->setText(QStringLiteral(", special"));
    // Answers are used up in the order they were given, one for each dialog that opens.
    ScriptedDialogs dialogs;
    QStringList offered;
    dialogs.AnswerCancel([&offered](QWidget& window) {
        auto* list = window.findChild<QListWidget*>();
        // Inside the lambda a failed ASSERT leaves only the lambda; the empty list then fails the
        // check that something was offered.
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
    });
    ASSERT_TRUE(Run(*view, 57639));
    EXPECT_FALSE(offered.isEmpty()) << "the clipboard's text is offered";
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello world")) << "Cancel pastes nothing";
    dialogs.AnswerOK([](QWidget& window) { window.findChild<QListWidget*>()->setCurrentRow(0); });
    ASSERT_TRUE(Run(*view, 57639));
    // No answer left over means that both runs really opened a dialog.
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello, special world"));
    EXPECT_EQ(m_harness.Document().GetCmdStack()->UndoSize(), 1);
}

// An object placed in the text, first in the editor's selection: Attached
// Properties opens without the detach choice and with the note that
// floating objects do not show here; floating it is one step that the
// editor's Undo takes back. Elsewhere in the text both commands are off.
TEST_F(StoryEditorTest, AttachedPropertiesOfTheObjectAtTheSelectionAreOneStep)
{
    auto* box = new TestShape(VCRect(0, 0, 20000, 6000));
    Kernel::CPtr<GlyphObject> glyph = PutInText(box, 1);
    // Placing the object is preparation, so the steps counted below start from zero.
    m_harness.Document().GetCmdStack()->Clear();
    StoryFrame* frame = Open(4);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    // With the object inserted as glyph 1, a caret at 4 stands among the letters after it, so
    // neither command has an object to work on.
    for (const UINT id : {34553u, 35453u}) {
        CCmdUI ui(id);
        ui.DoUpdate(view, true);
        EXPECT_FALSE(ui.IsEnabled()) << id << ": no object at the caret";
    }
    // The object and the word after it, selected from the object on.
    view->GetSelection()->SetRange(Story::CLogRange(GetStory()->ToLogPos(1), GetStory()->ToLogPos(4)));
    ScriptedDialogs dialogs;
    // Both flags start at the opposite of what is expected, so a dialog that did not open could
    // not pass the checks.
    bool detachEnabled = true;
    bool noteShown = false;
    // The first run selects floating and then cancels, which shows that the choice is not applied
    // while the dialog is open.
    dialogs.AnswerCancel([](QWidget& window) {
        window.findChild<QRadioButton*>(QStringLiteral("24989"))->click();
    });
    dialogs.AnswerOK([&](QWidget& window) {
        detachEnabled = window.findChild<QRadioButton*>(QStringLiteral("24639"))->isEnabled();
        noteShown = !window.findChild<QLabel*>(QStringLiteral("25273"))->isHidden();
        auto* floating = window.findChild<QRadioButton*>(QStringLiteral("24989"));
        // Clicks near the left edge at half height, where the round indicator is, so the width of
        // the label does not matter.
        QTest::mouseClick(floating, Qt::LeftButton, {}, QPoint(6, floating->height() / 2));
    });
    ASSERT_TRUE(Run(*view, 35453));
    EXPECT_FALSE(glyph->GetSettings().isFloating) << "Cancel changes nothing";
    EXPECT_EQ(m_harness.Document().GetCmdStack()->UndoSize(), 0);
    // The second run uses the other command id: both lead to the same dialog.
    ASSERT_TRUE(Run(*view, 34553));
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    EXPECT_FALSE(detachEnabled);
    EXPECT_TRUE(noteShown);
    EXPECT_TRUE(glyph->GetSettings().isFloating);
    EXPECT_EQ(m_harness.Document().GetCmdStack()->UndoSize(), 1);
    ASSERT_TRUE(Run(*view, kUndo));
    EXPECT_FALSE(glyph->GetSettings().isFloating);
}

// An object in the text stays in its page frame while the story editor lays
// the same text out in its own window and is typed in: the editor's layout
// shows no page, so it takes the object out of none.
TEST_F(StoryEditorTest, TypingInTheEditorLeavesAnObjectInTextInItsPageFrame)
{
    auto* box = new TestShape(VCRect(0, 0, 20000, 6000));
    Kernel::CPtr<GlyphObject> glyph = PutInText(box, 1);
    // The layout is brought up to date first, and the idle step then moves the object into the
    // frame that shows it; without the two the starting state would not be reached.
    m_pFrame->GetFrameLayout()->FullUpdate();
    m_harness.Document().TextIdleStep();
    ASSERT_EQ(box->GetParent(), m_pFrame) << "the page's frame holds the object it lays out";

    StoryFrame* frame = Open(4);
    ASSERT_NE(frame, nullptr);
    TextoraEditCtrl* control = frame->GetStoryView()->GetMainControl();
    control->setFocus();
    QTest::keyClicks(control, QStringLiteral("ab"));
    // The editor lays its text out last, as its paint does after the page's.
    control->Compose();
    control->repaint();
    // A move of the object that the editor's layout had caused would wait for this step, so the
    // parent is checked after it.
    m_harness.Document().TextIdleStep();
    EXPECT_EQ(box->GetParent(), m_pFrame) << "the page's frame still shows the object";
    EXPECT_EQ(glyph->GetDrawObject(), box);
}

// Import Text: a text file chosen in the dialog goes over the editor's
// selection as one step that Undo takes back, with the folder and choices
// remembered; "Ignore line wrapping" joins the writer's wrapped lines. A
// file no format reads gets its message and changes nothing.
TEST_F(StoryEditorTest, ImportTextPutsTheFileOverTheSelectionAsOneStep)
{
    const QString text = m_env.m_dir.File(QStringLiteral("notes.txt"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Three line ends, of which the middle pair encloses an empty line, and none after "fox".
        // Read line by line this gives four paragraphs, the third of them empty.
        file.write("big\r\nred\r\n\r\nfox");
    }
    const QString rich = m_env.m_dir.File(QStringLiteral("notes.rtf"));
    {
        QFile file(rich);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 big}");
    }
    StoryFrame* frame = Open(6);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    // Selects "world", which the import has to replace and not merely precede.
    view->GetSelection()->SetRange(GetStory()->ToLogPos(6), GetStory()->ToLogPos(11));
    VCCmdStack* stack = m_harness.Document().GetCmdStack();

    ScriptedFileDialogs files;
    files.AnswerPath(CString(text));
    ASSERT_TRUE(Run(*view, 34698));
    ASSERT_EQ(files.GetAsked().size(), 1u);
    // Refers into the list of dialogs asked so far, so it is read before the next dialog makes
    // that list longer.
    const VCFileDialog& asked = files.GetAsked()[0];
    ASSERT_GE(asked.GetFilters().size(), 3u);
    EXPECT_EQ(asked.GetFilters()[size_t(asked.GetSelectedFilterIndex())].description, CString(u"All Text Files"));
    EXPECT_EQ(asked.GetCheckBoxText(), CString(u"Retain &format"));
    ASSERT_EQ(asked.GetExtraCheckBoxes().size(), 1u);
    // The rule that turns the extra check box on for a chosen file: on for a .txt name, off for
    // .rtf.
    const VCFileDialog::CheckBoxRule& plainOnly = asked.GetExtraCheckBoxes()[0].enabled;
    EXPECT_TRUE(plainOnly(CString(u"a.txt"), -1));
    EXPECT_FALSE(plainOnly(CString(u"a.rtf"), -1)) << "no plain text in a rich text file";
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello big\nred\n\nfox"));
    EXPECT_EQ(stack->UndoSize(), 1);
    EXPECT_EQ(m_env.User().GetString(CString(u"TextFilters"), CString(u"TextImportDir")),
              CString(QDir::toNativeSeparators(m_env.m_dir.Path())));
    ASSERT_TRUE(Run(*view, kUndo));
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello world"));

    // Asked to ignore line wrapping, the wrapped line joins its paragraph.
    m_env.User().Set(CString(u"TextFilters"), CString(u"Ignore Returns"), 1);
    // The text now goes in at the start. "big" and "red" are joined with a space, the empty line
    // becomes the one paragraph end, and "fox" runs straight into "hello world".
    view->GetSelection()->SetCaret(GetStory()->ToLogPos(0));
    files.AnswerPath(CString(text));
    ASSERT_TRUE(Run(*view, 34698));
    EXPECT_EQ(GetStory()->GetText(), CString(u"big red\nfoxhello world"));
    ASSERT_TRUE(Run(*view, kUndo));

    const int before = stack->UndoSize();
    files.AnswerPath(CString(rich));
    ASSERT_TRUE(Run(*view, 34698));
    // The whole list of messages is compared, so this also shows that the two imports before it
    // brought up none.
    EXPECT_EQ(m_env.m_boxes.GetShownIds(), std::vector<UINT>{5675u});
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello world"));
    EXPECT_EQ(stack->UndoSize(), before);
    files.AnswerCancel();
    ASSERT_TRUE(Run(*view, 34698));
    EXPECT_EQ(stack->UndoSize(), before);
    // Each dialog expected was opened, the cancelled one included.
    EXPECT_EQ(files.GetRemaining(), 0);
}

// Import Picture (Ctrl+G): one picture file goes into the text at the
// editor's caret as an object in text, one step that the editor's Undo
// takes back; nothing lands on the page. A file no filter reads gets its
// message and changes nothing; Cancel changes nothing.
TEST_F(StoryEditorTest, ImportPicturePutsThePictureAtTheEditorsCaretAsOneStep)
{
    // The program's message boxes: the shrink question is the application's.
    const std::unique_ptr<DornelApp> app = m_env.MakeApp();
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    struct Restore
    {
        // Declared after the manager and so destroyed before it: the program-wide pointer is
        // cleared while the manager still exists, even when an ASSERT ends the test early.
        ~Restore() { ModelServices::SetFilterManager(nullptr); }
    } restore;
    const QString png = m_env.m_dir.File(QStringLiteral("green.png"));
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(png, "PNG"));
    }
    const QString broken = m_env.m_dir.File(QStringLiteral("broken.png"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The name promises a PNG but the content is none, so the failure comes from reading the
        // file and not from its extension.
        file.write("not a picture at all");
    }
    const DrawObject* layer = m_pFrame->GetLayer();
    ASSERT_NE(layer, nullptr);
    // Counts just the direct children of the frame's layer, which is where an object placed on the
    // page would appear.
    const auto countObjects = [layer] {
        int count = 0;
        for (const Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            ++count;
        return count;
    };
    const int objectsBefore = countObjects();
    // Where the page's frame sets the word after the caret.
    const auto wordX = [this] {
        // Counted from the end, so it finds the "w" with and without the picture: 12 - 6 = 6
        // before the import, 13 - 6 = 7 after it. Gives -1 when the layout has no line there.
        const Story::CLayPos at = m_pFrame->GetFrameLayout()->MapToLayout(GetStory()->ToLogPos(GetStory()->size() - 6));
        return at.GetLine() ? at.GetLine()->GetGlyphX(at.GetLogPos().GetIGlyph()) : -1;
    };
    m_pFrame->GetFrameLayout()->FullUpdate();
    const int wordBefore = wordX();
    ASSERT_GT(wordBefore, 0) << "the page's frame sets the word before the import";
    StoryFrame* frame = Open(5);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    VCCmdStack* stack = m_harness.Document().GetCmdStack();

    ScriptedFileDialogs files;
    files.AnswerPath(CString(png));
    ASSERT_TRUE(Run(*view, 35149));
    ASSERT_EQ(files.GetAsked().size(), 1u);
    EXPECT_EQ(files.GetAsked()[0].GetTitle(), LoadResString(3417));
    EXPECT_FALSE(files.GetAsked()[0].HasFlag(OFN_ALLOWMULTISELECT)) << "one picture at a time into text";
    EXPECT_TRUE(m_env.m_boxes.GetShownIds().empty());
    // Eleven letters, the closing glyph and the picture make 13.
    ASSERT_EQ(GetStory()->size(), 13);
    // The picture takes the index the caret had, and the caret moves on to 6.
    auto* glyph = dynamic_cast<const GlyphObject*>(GetStory()->GetState(5).GetGlyph());
    ASSERT_NE(glyph, nullptr) << "the picture stands at the editor's caret";
    EXPECT_TRUE(DrawObject::IsKindOfNamed(glyph->GetDrawObject(), "BitmapObject"));
    EXPECT_EQ(glyph->GetAnchoring(), GlyphObject::Anchoring::Inline) << "from the editor it stands in the text";
    EXPECT_EQ(view->GetSelection()->GetCaret(), GetStory()->ToLogPos(6)) << "the caret follows the picture";
    EXPECT_EQ(countObjects(), objectsBefore) << "nothing is placed on the page";
    EXPECT_TRUE(m_pFrame->GetFrameLayout()->IsPublishedCurrent()) << "the page's frame lays the picture out";
    EXPECT_GT(wordX(), wordBefore) << "the page's words make room for it";
    // The import and the caret's move past the picture together count as a single step.
    EXPECT_EQ(stack->UndoSize(), 1);
    // Undo takes the picture out of the page's frame, whether the frame
    // held it already or its move there still waited.
    const DrawObject* placed = glyph->GetDrawObject();
    // The picture moves into the frame in the idle step, so its parent is checked after that and
    // not right after the import.
    m_harness.Document().TextIdleStep();
    EXPECT_EQ(placed->GetParent(), m_pFrame) << "the page's frame shows the picture";
    ASSERT_TRUE(Run(*view, kUndo));
    m_harness.Document().TextIdleStep();
    EXPECT_EQ(placed->GetParent(), nullptr) << "the frame no longer draws it";
    // Redo and Undo follow each other with no idle step between them, so the move that Redo asked
    // for is still waiting when the picture leaves the text again. The next idle step must not put
    // it into the frame.
    ASSERT_TRUE(Run(*view, kRedo));
    ASSERT_TRUE(Run(*view, kUndo));
    m_harness.Document().TextIdleStep();
    EXPECT_EQ(placed->GetParent(), nullptr) << "its waiting move goes nowhere";
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello world"));
    EXPECT_EQ(GetStory()->size(), 12);

    files.AnswerPath(CString(broken));
    ASSERT_TRUE(Run(*view, 35149));
    EXPECT_EQ(m_env.m_boxes.GetShownIds(), std::vector<UINT>{2381u});
    EXPECT_EQ(GetStory()->size(), 12);
    // Steps that could be redone are not counted by UndoSize(), so the undone import does not show
    // here.
    EXPECT_EQ(stack->UndoSize(), 0);

    // A picture wider than the column asks to be shrunk; Cancel keeps it
    // out without calling it unreadable, Yes puts it in shrunk.
    const QString wide = m_env.m_dir.File(QStringLiteral("wide.png"));
    {
        QImage image(1000, 30, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        ASSERT_TRUE(image.save(wide, "PNG"));
    }
    files.AnswerPath(CString(wide));
    // The answer is set before the command runs, because the question comes up while the command
    // is still at work.
    m_env.m_boxes.Answer(IDCANCEL);
    ASSERT_TRUE(Run(*view, 35149));
    // The list adds up over the test: 2381 is left from the broken file and 5451 is the new
    // question. A second 2381 would mean that Cancel was treated as a failed read.
    EXPECT_EQ(m_env.m_boxes.GetShownIds(), (std::vector<UINT>{2381u, 5451u})) << "no failure after Cancel";
    EXPECT_EQ(GetStory()->size(), 12);
    EXPECT_EQ(stack->UndoSize(), 0);
    files.AnswerPath(CString(wide));
    m_env.m_boxes.Answer(IDYES);
    ASSERT_TRUE(Run(*view, 35149));
    ASSERT_EQ(GetStory()->size(), 13);
    auto* shrunk = dynamic_cast<const GlyphObject*>(GetStory()->GetState(5).GetGlyph());
    ASSERT_NE(shrunk, nullptr);
    // 300000 is the width of the frame made in SetUp.
    EXPECT_LE(shrunk->GetDrawObject()->GetBBox(true).Width(), 300000);
    EXPECT_EQ(stack->UndoSize(), 1);
    ASSERT_TRUE(Run(*view, kUndo));
    files.AnswerCancel();
    ASSERT_TRUE(Run(*view, 35149));
    EXPECT_EQ(stack->UndoSize(), 0);
    EXPECT_EQ(files.GetRemaining(), 0);
}

// Mark Index from the editor: the index dialog shows the mark it opens on
// by selecting it in the editor, and OK replaces that mark as one step.
TEST_F(StoryEditorTest, MarkIndexShowsTheMarkInTheEditorAndReplacesIt)
{
    // The mark becomes glyph 5, right after "hello", and the editor opens with the caret just
    // behind it at 6.
    GetStory()->Insert(5, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphIndex(
                                                     CString(u"Hello"), CString(), CString(), false, false)),
                                                 GetStory()->GetState(0).GetAttsPtr())});
    StoryFrame* frame = Open(6);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    // The steps are counted from here, so the one at the end is the replacement.
    m_harness.Document().GetCmdStack()->Clear();
    ScriptedDialogs script;
    Story::CLogPos from, to;
    // The selection is read while the dialog is open, since that is when the editor has to show
    // the mark.
    script.AnswerOK([&](QWidget& dialog) {
        from = view->GetSelection()->gbegin();
        to = view->GetSelection()->gend();
        dialog.findChild<QLineEdit*>(QStringLiteral("25302"))->setText(QStringLiteral("greeting"));
    });
    ASSERT_TRUE(Run(*view, 35051));
    EXPECT_EQ(script.GetRemaining(), 0) << "the index dialog opened";
    EXPECT_EQ(from, GetStory()->ToLogPos(5)) << "the editor shows the mark before the caret";
    EXPECT_EQ(to, GetStory()->ToLogPos(6));
    int marks = 0;
    CString sub;
    const Story::CParagraph& paragraph = *GetStory()->GetParagraph(0);
    // Walks the paragraph and counts the index marks. Two would mean that the new mark was added
    // beside the old one.
    for (int g = 0; g < paragraph.size(); ++g)
        if (const auto* mark = dynamic_cast<const Story::CGlyphIndex*>(paragraph[g].GetGlyph())) {
            ++marks;
            sub = mark->GetSubEntry();
        }
    EXPECT_EQ(marks, 1) << "replaced, not doubled";
    EXPECT_EQ(sub, CString(u"greeting"));
    EXPECT_EQ(m_harness.Document().GetCmdStack()->UndoSize(), 1);
}

namespace {

// Shows and hides the note pane.
constexpr UINT kNotePane = 35052;

// A note of the type with the text, placed before glyph `at` of the story.
Story::CStory* PutNote(Story::CStory& story, int type, int at, const char16_t* text)
{
    // Type 0 makes a footnote and type 1 an endnote. The body gets its text before the note enters
    // the story, and the story's glyph keeps the note once this function's own pointer ends, so
    // the returned body can be used afterwards.
    Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(type));
    note->GetBody()->SetText(CString(text));
    story.Insert(at, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(note.get()),
                                            story.GetState(0).GetAttsPtr())});
    return note->GetBody();
}

// The texts a note control composed, column by column, top to bottom.
std::vector<std::pair<CString, CRect>> ShownNotes(const TextoraNoteCtrl& notes)
{
    // A column that has not been composed yields an empty text, so comparing texts also checks
    // that the notes were laid out. Callers compose the control first.
    std::vector<std::pair<CString, CRect>> shown;
    notes.VisitColumns([&](Story::CColumn& column) {
        const auto composed = column.GetComposed();
        CString text = column.GetLayout()->GetStory()->GetText();
        shown.emplace_back(composed && !composed->lines.empty() ? text : CString(), column.GetFlowBox());
    });
    return shown;
}

} // namespace

// Note Pane opens the foot of the editor on the story's footnotes, each in
// a column of its own below the one before, in text order, with their
// style names beside them; the type box turns to the endnotes. A story
// without notes keeps the whole view for its text.
TEST_F(StoryEditorTest, TheNotePaneShowsEachNoteOfTheStoryInItsOwnColumn)
{
    // The notes go in from back to front, at 11, 5 and 2, so an insertion does not shift the
    // positions still to come. The second note is made first, which shows that the pane orders by
    // position in the text and not by creation.
    Story::CStory* second = PutNote(*GetStory(), 0, 11, u"second note");
    Story::CStory* first = PutNote(*GetStory(), 0, 5, u"first note");
    PutNote(*GetStory(), 1, 2, u"an endnote");
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    frame->resize(800, 600);
    QApplication::processEvents();
    StoryView* view = frame->GetStoryView();
    TextoraNoteCtrl* footnotes = view->GetNoteControl(0);
    EXPECT_TRUE(footnotes->isHidden()) << "hidden until asked for";
    // As long as the pane is hidden, the text takes the full height although the story has notes.
    EXPECT_EQ(view->GetMainControl()->height(), view->height());

    ASSERT_TRUE(Run(*view, kNotePane));
    QApplication::processEvents();
    EXPECT_FALSE(footnotes->isHidden());
    EXPECT_TRUE(view->GetNoteControl(1)->isHidden());
    EXPECT_FALSE(view->GetNoteTypeCombo()->isHidden());
    EXPECT_LT(view->GetMainControl()->geometry().bottom(), footnotes->geometry().top());
    EXPECT_EQ(view->GetCurrentControlIndex(), 0);
    EXPECT_EQ(view->GetSelection()->GetCaret().GetStory(), first) << "the caret goes to the first note";
    EXPECT_EQ(view->GetCurrentLayout(), footnotes->GetLayout(first));
    // Lays the columns out now, since their texts and boxes are read without waiting for a paint.
    footnotes->Compose();
    const auto shown = ShownNotes(*footnotes);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, CString(u"first note"));
    EXPECT_EQ(shown[1].first, CString(u"second note"));
    // The boxes share one coordinate system, so a greater top means further down the pane.
    EXPECT_GT(shown[1].second.top, shown[0].second.top);
    EXPECT_EQ(footnotes->GetLayout(second), view->GetLayoutForStory(second));
    // The style pane has a column for each note, so two footnotes give two.
    int named = 0;
    view->GetNoteStylePane(0)->VisitColumns([&](Story::CColumn&) { ++named; });
    EXPECT_EQ(named, 2);

    view->GetNoteTypeCombo()->setCurrentIndex(1);
    // Setting the index from code does not emit activated(), which Qt keeps for a choice by the
    // user, so the signal is sent by hand.
    emit view->GetNoteTypeCombo()->activated(1);
    QApplication::processEvents();
    EXPECT_TRUE(footnotes->isHidden());
    ASSERT_FALSE(view->GetNoteControl(1)->isHidden());
    view->GetNoteControl(1)->Compose();
    const auto endnotes = ShownNotes(*view->GetNoteControl(1));
    ASSERT_EQ(endnotes.size(), 1u);
    EXPECT_EQ(endnotes[0].first, CString(u"an endnote"));
}

// A click in the second note puts the caret there; what is typed goes into
// that note's story as one step of the document's history, and Undo takes
// it out again. A note added on the page joins the pane.
TEST_F(StoryEditorTest, TypingInANoteIsAStepOfThatNote)
{
    PutNote(*GetStory(), 0, 11, u"second note");
    PutNote(*GetStory(), 0, 5, u"first note");
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    frame->resize(800, 600);
    frame->show();
    QApplication::processEvents();
    StoryView* view = frame->GetStoryView();
    ASSERT_TRUE(Run(*view, kNotePane));
    QApplication::processEvents();
    TextoraNoteCtrl* footnotes = view->GetNoteControl(0);
    ASSERT_FALSE(footnotes->isHidden());
    footnotes->Compose();
    Story::CStory* second = footnotes->GetNoteStory(1);
    ASSERT_NE(second, nullptr);
    // The box is in the column's units, not pixels; it is turned into a client point below before
    // the click.
    const CRect box = ShownNotes(*footnotes)[1].second;
    const CPoint inside = footnotes->ColumnToClient(CPoint(box.left + 3000, box.top + 3000));
    QTest::mouseClick(footnotes, Qt::LeftButton, Qt::NoModifier, QPoint(inside.x + 2, inside.y));
    EXPECT_EQ(footnotes->GetCurrentStory(), second);
    EXPECT_EQ(view->GetSelection()->GetCaret().GetStory(), second);
    EXPECT_EQ(view->GetCurrentControlIndex(), 0);

    VCCmdStack* stack = m_harness.Document().GetCmdStack();
    const int steps = stack->UndoSize();
    // The click may have put the caret between any two letters. It is set to the start so that the
    // typed X is known to come first.
    view->GetSelection()->SetCaret(Story::CLogPos(second, 0, 0));
    footnotes->setFocus();
    QTest::keyClicks(footnotes, QStringLiteral("X"));
    EXPECT_EQ(second->GetText(), CString(u"Xsecond note"));
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello world")) << "the main text is untouched";
    EXPECT_EQ(stack->UndoSize(), steps + 1);
    stack->Undo();
    EXPECT_EQ(second->GetText(), CString(u"second note"));

    // Placed at 0 it comes before both notes in the text, so it must become number 0 in the pane
    // and push the others back.
    PutNote(*GetStory(), 0, 0, u"a new note");
    // The note went straight into the story and not through a command, so the view is told of the
    // change by hand.
    view->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(footnotes->GetNoteCount(), 3);
    EXPECT_EQ(footnotes->GetNoteStory(0)->GetText(), CString(u"a new note"));
}


// The editor opened on a note's own story shows its main story in the
// text and the note, with the caret, in the note pane.
TEST_F(StoryEditorTest, ANoteOpenedInTheEditorShowsInTheNotePane)
{
    PutNote(*GetStory(), 0, 5, u"first note");
    // The footnote already stands at 5, so 11 is now the place before the "d" of "world". The
    // exact place is not important here.
    Story::CStory* endnote = PutNote(*GetStory(), 1, 11, u"an endnote");
    StoryFrame* frame = StoryFrame::OpenStoryEditor(&m_harness.Document());
    ASSERT_NE(frame, nullptr);
    frame->resize(800, 600);
    // Called with the note's own story and no selection, which is why Open() is not used: the
    // editor has to find the main story and the caret by itself.
    frame->SetStory(endnote, nullptr);
    QApplication::processEvents();
    StoryView* view = frame->GetStoryView();
    EXPECT_EQ(view->GetMainControl()->GetStory(), GetStory());
    // The index of the current control matches the note type: 0 for footnotes, 1 for endnotes.
    EXPECT_EQ(view->GetCurrentControlIndex(), 1);
    EXPECT_FALSE(view->GetNoteControl(1)->isHidden());
    EXPECT_TRUE(view->GetNoteControl(0)->isHidden());
    EXPECT_EQ(view->GetNoteTypeCombo()->currentIndex(), 1);
    EXPECT_EQ(view->GetCurrentStory(), endnote);
    EXPECT_EQ(view->GetSelection()->GetCaret().GetStory(), endnote);
    EXPECT_EQ(view->GetSelection()->GetLayout(), view->GetNoteControl(1)->GetLayout(endnote));
}

// The strip above the note pane sizes it as it is dragged, stops short of
// the view's edges, and a double-click gives the pane its third again.
TEST_F(StoryEditorTest, TheNoteSplitterSizesThePaneAndADoubleClickRestoresIt)
{
    PutNote(*GetStory(), 0, 5, u"first note");
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    frame->resize(800, 600);
    StoryView* view = frame->GetStoryView();
    EXPECT_TRUE(view->GetNoteSplitter().isEmpty()) << "no strip without the pane";
    ASSERT_TRUE(Run(*view, kNotePane));
    const QRect strip = view->GetNoteSplitter();
    ASSERT_FALSE(strip.isEmpty());
    // The bottom of a QRect is its last row of pixels, so one more is subtracted to get the height
    // below the strip. In a view 600 pixels high that is 200.
    EXPECT_EQ(view->height() - strip.bottom() - 1, view->height() / 3);
    const QPoint grip(strip.right() - 40, strip.center().y());
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, grip);
    // Dragging up by 100 pixels makes the pane 100 higher, taken from the text above.
    QTest::mouseMove(view, grip - QPoint(0, 100));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, grip - QPoint(0, 100));
    EXPECT_EQ(StoryView::GetNotePaneHeightShared(), view->height() / 3 + 100);
    EXPECT_EQ(view->GetNoteControl(0)->height(), view->height() / 3 + 100);
    EXPECT_EQ(view->GetMainControl()->geometry().bottom() + 1, view->GetNoteSplitter().top());
    // Dragged past the top it stops 5 pixels short of it.
    const QPoint again(strip.right() - 40, view->GetNoteSplitter().center().y());
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, again);
    QTest::mouseMove(view, QPoint(again.x(), -400));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(again.x(), -400));
    EXPECT_EQ(view->GetNoteSplitter().top(), 5);
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, view->GetNoteSplitter().center() + QPoint(200, 0));
    // A height of -1 stands for no height of its own: the pane takes a third of the view. The
    // value is shared by the views, so this also leaves the default for later tests.
    EXPECT_EQ(StoryView::GetNotePaneHeightShared(), -1);
    EXPECT_EQ(view->height() - view->GetNoteSplitter().bottom() - 1, view->height() / 3);
}

// The editor's Options opens the dialog at the page shown last, without a
// Rulers page (the editor has none).
TEST_F(StoryEditorTest, OptionsOpensAtThePageShownLastWithoutRulers)
{
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    // The last page is remembered for the whole program, so it is set here and put back to the
    // general page at the end.
    OptionsManager::SetLastPage(OptionsManager::IDD_SNAPPING);
    ScriptedDialogs scripted;
    scripted.AnswerCancel([](QWidget& window) {
        // The cast to a reference throws if another window opens, so a wrong dialog cannot pass
        // unnoticed.
        auto& dialog = dynamic_cast<OptionsManager&>(window);
        EXPECT_EQ(dialog.GetPage(OptionsManager::IDD_RULERS), nullptr);
        ASSERT_NE(dialog.GetShownPage(), nullptr);
        EXPECT_EQ(dialog.GetShownPage()->GetID(), OptionsManager::IDD_SNAPPING);
    });
    CCmdUI ui(35254);
    frame->OnCmdMsg(35254, CN_UPDATE_COMMAND_UI, &ui);
    EXPECT_TRUE(ui.IsEnabled());
    // Sent to the frame and not to the view, so Run() does not serve here; the state is asked for
    // first in the same way.
    ASSERT_TRUE(frame->OnCmdMsg(35254, CN_COMMAND));
    EXPECT_EQ(scripted.GetShown(), std::vector<QString>{QStringLiteral("OptionsManager")});
    OptionsManager::SetLastPage(OptionsManager::IDD_GENERAL);
}
