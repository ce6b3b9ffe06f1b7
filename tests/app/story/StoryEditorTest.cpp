#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFont>
#include <QPalette>
#include <QGuiApplication>
#include <QTest>

#include "../AppTestSupport.h"
#include "../TextFrames.h"
#include "app/story/StoryFrame.h"
#include "app/story/StoryView.h"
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
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/view/ViewHarness.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/ui/StoryStylePane.h"
#include "text/ui/StoryViewCfgOptions.h"
#include "text/ui/TextoraEditCtrl.h"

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
    void SetUp() override
    {
        // Each editor starts from the reset options, whatever an earlier
        // test left in the user's file.
        QFile::remove(GetStoryViewOptions().GetConfigFile().ToQString());
        GetStoryViewOptions().SetDefaults();
        // The typing below is checked as typed: no AutoCorrect rule runs.
        for (const Rule& rule : kRules) {
            m_saved.push_back((GetAutoCorrectOptions().*rule.get)());
            (GetAutoCorrectOptions().*rule.set)(false);
        }
        m_pFrame = AddTextFrame(m_harness.Document(), 0, CRect(0, 0, 300000, 100000), m_fonts);
        m_pFrame->SetText(CString(u"hello world"));
        m_harness.Document().GetCmdStack()->Clear();
    }
    void TearDown() override
    {
        if (StoryFrame* open = StoryFrame::GetOpen())
            open->close();
        QApplication::processEvents();
        for (std::size_t i = 0; i < m_saved.size(); ++i)
            (GetAutoCorrectOptions().*kRules[i].set)(m_saved[i]);
    }

    Story::CStory* GetStory() const { return m_pFrame->GetStory(0); }
    StoryFrame* Open(int caret)
    {
        Story::CSelection selection(&m_harness.Document().GetTextRoot());
        selection.SetCaret(GetStory()->ToLogPos(caret));
        StoryFrame* frame = StoryFrame::OpenStoryEditor(&m_harness.Document());
        if (frame)
            frame->SetStory(GetStory(), &selection);
        return frame;
    }
    static bool Run(StoryView& view, UINT id)
    {
        CCmdUI ui(id);
        ui.DoUpdate(&view, true);
        return ui.IsEnabled() && view.OnCmdMsg(id, CN_COMMAND);
    }

    AppTestEnvironment m_env;
    ViewHarness m_harness;
    Story::FixedMetricsFontProvider m_fonts;
    Frame* m_pFrame = nullptr;
    struct Rule
    {
        bool (AppAutoCorrectCfgOptions::*get)() const;
        void (AppAutoCorrectCfgOptions::*set)(bool);
    };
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
    std::vector<bool> m_saved;
};

} // namespace

TEST_F(StoryEditorTest, TypingInTheEditorChangesThePageStoryAndIsTheDocumentsUndoStep)
{
    StoryFrame* frame = Open(5);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    TextoraEditCtrl* control = view->GetMainControl();
    EXPECT_EQ(control->GetStory(), GetStory());
    EXPECT_EQ(view->GetSelection()->GetCaret(), GetStory()->ToLogPos(5)) << "the page's caret came over";

    control->setFocus();
    QTest::keyClicks(control, QStringLiteral(" big"));
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello big world"));
    EXPECT_TRUE(m_harness.Document().IsModified());
    // The page's own layout follows at once.
    EXPECT_TRUE(m_pFrame->GetFrameLayout()->IsPublishedCurrent());

    // Undo on the page's stack takes the editor's typing back, and the
    // editor shows it.
    VCCmdStack* stack = m_harness.Document().GetCmdStack();
    for (int i = 0; i < 4 && stack->CanUndo(); ++i)
        stack->Undo();
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello world"));
    control->Compose();
    EXPECT_TRUE(control->GetLayout()->IsPublishedCurrent());

    // And the editor's Undo and Redo step through the same history.
    QTest::keyClicks(control, QStringLiteral("!"));
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello! world"));
    EXPECT_TRUE(Run(*view, kUndo));
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello world"));
    EXPECT_TRUE(Run(*view, kRedo));
    EXPECT_EQ(GetStory()->GetText(), CString(u"hello! world"));
}

TEST_F(StoryEditorTest, AnEditOnThePageShowsInTheEditor)
{
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    TextoraEditCtrl* control = frame->GetStoryView()->GetMainControl();
    Story::CSelection page(&m_harness.Document().GetTextRoot());
    page.SetCaret(GetStory()->ToLogPos(11));
    {
        CmdTransaction transaction(&m_harness.Document(), CString());
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertText(CString(u" again"))), &page);
        transaction.FastUpdate();
    }
    // The editor's own layout lays the new words out at its next paint.
    control->repaint();
    const auto composed = control->GetColumn()->GetComposed();
    ASSERT_NE(composed, nullptr);
    int glyphs = 0;
    for (const Story::CLinePart& line : composed->lines)
        glyphs += line.GetEnd() - line.GetFirst();
    EXPECT_EQ(glyphs, GetStory()->GetParagraph(0)->size()) << "every glyph of \"hello world again\" is laid out";
}

TEST_F(StoryEditorTest, RemovingTheStoryClosesTheEditor)
{
    ASSERT_NE(Open(0), nullptr);
    Kernel::CPtr<Story::CStory> keep(GetStory());
    m_harness.Document().GetTextRoot().Remove(GetStory());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(StoryFrame::GetOpen(), nullptr);
}

TEST_F(StoryEditorTest, OpeningAgainForTheSameDocumentKeepsTheWindow)
{
    StoryFrame* first = Open(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(StoryFrame::OpenStoryEditor(&m_harness.Document()), first);
    // The document's windows list the editor first, so closing the last
    // page window closes it before the document goes.
    CDocTemplate::IFrames* frames = CDocTemplate::GetFrames();
    if (frames) {
        const std::vector<CFrameWnd*> windows = frames->GetViewFrames(m_harness.Document());
        ASSERT_FALSE(windows.empty());
        EXPECT_TRUE(frames->IsStoryFrame(windows.front()));
    }
}

TEST_F(StoryEditorTest, ZoomIsHeldWithinItsLimitsInTheControlAndTheOptions)
{
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    const struct
    {
        double asked, held;
    } rows[] = {{2, 4}, {3, 4}, {9000, 5000}, {150, 150}, {4, 4}, {5000, 5000}};
    for (const auto& row : rows) {
        view->SetZoom(row.asked);
        EXPECT_EQ(GetStoryViewOptions().GetZoom(), row.held) << row.asked;
        EXPECT_EQ(view->GetMainControl()->GetZoom(), row.held) << row.asked;
    }
    // The control's own gesture ends at the same place.
    view->GetMainControl()->SetZoom(3);
    EXPECT_EQ(GetStoryViewOptions().GetZoom(), 4);
    EXPECT_EQ(view->GetMainControl()->GetZoom(), 4);
}

TEST_F(StoryEditorTest, SpecialCharacterCommandsStepThroughTheirMarks)
{
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    const StoryViewCfgOptions& options = GetStoryViewOptions();
    ASSERT_FALSE(options.GetShowCharsSpecial());
    ASSERT_FALSE(options.GetShowCharsSpaces());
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
    note.DoUpdate(view, true);
    EXPECT_EQ(note.GetCheck(), 0);
}

TEST_F(StoryEditorTest, TheStyleSplitterStopsShortOfHalfAndADoubleClickRestoresIt)
{
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    frame->resize(800, 600);
    StoryView* view = frame->GetStoryView();
    ASSERT_TRUE(Run(*view, 35053));
    EXPECT_TRUE(GetStoryViewOptions().GetShowStyleNameMode());
    ASSERT_FALSE(view->GetStylePane()->isHidden());
    const QPoint splitter = view->GetStyleSplitter().center();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, splitter);
    QTest::mouseMove(view, QPoint(view->width() - 10, splitter.y()));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(view->width() - 10, splitter.y()));
    EXPECT_LT(StoryView::GetStylePaneWidthShared(), view->width() / 2);
    EXPECT_GE(StoryView::GetStylePaneWidthShared(), view->width() / 2 - 1);
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, view->GetStyleSplitter().center());
    EXPECT_EQ(StoryView::GetStylePaneWidthShared(), StoryView::kDefaultStylePaneWidth);
    // The text moves right of the pane and the splitter.
    EXPECT_EQ(view->GetMainControl()->geometry().left(),
              StoryView::kDefaultStylePaneWidth + StoryView::kSplitterWidth);
}

TEST_F(StoryEditorTest, TheViewHoldsTheStoryEditorsKeysWhileActive)
{
    VorelACC::SetContext(0);
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    StoryView* view = frame->GetStoryView();
    view->OnActivateView(true, view, nullptr);
    EXPECT_EQ(VorelACC::GetContext(), StoryView::kStoryEditorContext);
    view->OnActivateView(true, view, nullptr);
    view->OnActivateView(false, nullptr, view);
    EXPECT_EQ(VorelACC::GetContext(), 0) << "the page's context is back";
    view->OnActivateView(true, view, nullptr);
    frame->close();
    QApplication::processEvents();
    EXPECT_EQ(VorelACC::GetContext(), 0) << "closing the editor gives the context back too";
}

TEST_F(StoryEditorTest, ThePlacementIsKeptBetweenWindows)
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    ASSERT_NE(registry, nullptr);
    // A value that is no window placement counts as none.
    registry->Set(CString(), LoadResString(StoryFrame::kStrPlacement), QByteArray("abc"));
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(frame->geometry().left(), screen.width() / 8) << "the first window sits an eighth in";
    EXPECT_EQ(frame->geometry().width(), screen.width() * 3 / 4);
    frame->setGeometry(40, 50, 500, 400);
    frame->close();
    QApplication::processEvents();
    QByteArray stored;
    ASSERT_TRUE(registry->Get(CString(), LoadResString(StoryFrame::kStrPlacement), stored));
    EXPECT_EQ(stored.size(), 44);
    StoryFrame* again = Open(0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->geometry(), QRect(40, 50, 500, 400));
}

TEST_F(StoryEditorTest, ClosingTheEditorWritesItsOptions)
{
    StoryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    const bool formatted = GetStoryViewOptions().GetShowLayoutMode();
    ASSERT_TRUE(Run(*frame->GetStoryView(), 35050));
    EXPECT_NE(GetStoryViewOptions().GetShowLayoutMode(), formatted) << "Formatting switches the layout mode";
    frame->close();
    QApplication::processEvents();
    GetStoryViewOptions().SetShowLayoutMode(formatted);
    ASSERT_TRUE(GetStoryViewOptions().LoadDefaultConfiguration());
    EXPECT_NE(GetStoryViewOptions().GetShowLayoutMode(), formatted) << "the switch as it was left";
}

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
    view->resize(480, 160);
    view->GetMainControl()->clearFocus();
    view->GetMainControl()->Compose();
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const char* name = "story-editor/style-pane-marks-page-break.png";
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
    ASSERT_EQ(golden.size(), shown.size());
    EXPECT_EQ(CountDifferingPixels(shown, golden, 48), 0);
}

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
    QGuiApplication::clipboard()->clear();
    CCmdUI paste(57637);
    paste.DoUpdate(view, true);
    EXPECT_FALSE(paste.IsEnabled()) << "nothing to paste";
}
