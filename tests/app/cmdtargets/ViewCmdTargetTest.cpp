/*
 * Runs the view's commands by id and checks their effect on zoom, current page, display settings
 * and selection. Most tests share a fixture that sends CN_COMMAND to act and CN_UPDATE_COMMAND_UI
 * to read the enabled, checked and text state; controls report through a CmdNotifyInfo that
 * carries a pointer to the control. The last two tests start the whole program instead, to prove
 * that the real zoom box and page list are wired to the same view. Tests set the starting zoom,
 * page or flags themselves where the expected numbers depend on them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <QToolBar>

#include <cstdlib>
#include <ostream>

#include "RunningProgram.h"
#include "app/CMainFrame.h"
#include "app/CTessaryStatusBar.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/InsertPageCmd.h"
#include "app/DNXTPZoomComboBox.h"
#include "app/cmdtargets/ViewCmdTarget.h"
#include "app/tile/TileEngine.h"
#include "app/tile/TileSettings.h"
#include "app/view/DornelView.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "support/view/ViewHarness.h"
#include "ui/RulerMan.h"

// Stays outside the unnamed namespace because GoogleTest finds PrintTo through the namespace of
// the argument's type, and QString is in the global one.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using V = ViewCmdTarget;

// The page view of the fixture site (three one-page spreads) with its
// command targets, driven by command ids.
class ViewCmdTargetTest : public ::testing::Test
{
protected:
    // Runs even when a failed ASSERT leaves the test early, so a crop preview switched on there
    // does not carry over into the next test.
    ~ViewCmdTargetTest() override
    {
        // The display settings are the program's: leave them as found.
        if (VCAttributesMgr* settings = GetTileSettings())
            settings->Set(CString(u"Crop Preview"), false);
    }

    DornelView& View() { return m_view.View(); }
    bool Run(UINT id) { return View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // Starts from a new CCmdUI on each call, so no state from an earlier query can pass for the
    // handler's answer.
    CCmdUI Update(UINT id)
    {
        CCmdUI ui(id);
        View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui;
    }
    // The zoom combo executed with the text in its field.
    bool Choose(DNXTPZoomComboBox& combo, const QString& text)
    {
        combo.SetEditText(text);
        CmdNotifyInfo info;
        // m_pData carries no type, as the page list test passes a QComboBox through it; the combo
        // is therefore converted to its CXTPControl base before the type is lost.
        info.m_pData = static_cast<CXTPControl*>(&combo);
        View().OnCmdMsg(V::ID_ZOOM_COMBO, V::kComboExecuted, &info, nullptr);
        // The handler's answer is read from the notification, not from what OnCmdMsg returns.
        return info.m_lResult != 0;
    }
    int SpreadIndex() { return View().GetCurrentSpreadIndex(); }

    ViewHarness m_view;
};

TEST_F(ViewCmdTargetTest, ZoomInThenZoomOutComesBackToTheZoom)
{
    // The zoom is given as a fraction, so 100 over 100 is 100 percent and 150 over 100 is 150.
    View().SetZoom(100, 100);
    const int before = View().GetZoom();
    ASSERT_TRUE(Run(V::ID_ZOOM_IN));
    const int in = View().GetZoom();
    // A tenth off each side shows four fifths of the width.
    EXPECT_NEAR(in, before * 5 / 4, 1);
    ASSERT_TRUE(Run(V::ID_ZOOM_OUT));
    EXPECT_NEAR(View().GetZoom(), before, 1);
    ASSERT_TRUE(Run(V::ID_ZOOM_OUT));
    // The whole path is 100, 125, 100, 80: zooming in multiplies by 5/4 and zooming out by 4/5,
    // which cancel each other. The tolerance of 1 allows for rounding to whole percentages.
    EXPECT_NEAR(View().GetZoom(), before * 4 / 5, 1);
    // Both are always offered.
    EXPECT_TRUE(Update(V::ID_ZOOM_IN).IsEnabled());
    EXPECT_TRUE(Update(V::ID_ZOOM_OUT).IsEnabled());
}

TEST_F(ViewCmdTargetTest, FixedZoomsKeepTheCentreOfWhatWasShown)
{
    struct Case
    {
        UINT id;
        int percent;
    } cases[] = {{V::ID_ZOOM_50, 50},   {V::ID_ZOOM_75, 75},   {V::ID_ZOOM_ACTUAL, 100},
                 {V::ID_ZOOM_200, 200}, {V::ID_ZOOM_400, 400}, {V::ID_ZOOM_800, 800}};
    // With the rulers shown too: what is shown starts beside them.
    for (const bool rulers : {false, true}) {
        View().GetRulerManager()->Show(rulers);
        View().RecalcLayout();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.percent << (rulers ? " with rulers" : ""));
            // 150 is none of the zooms under test, so every command has to change something, and
            // each case starts from the same zoom whatever the one before left.
            View().SetZoom(150, 100);
            const CPoint centre = View().GetVisiblePaperRect().CenterPoint();
            EXPECT_TRUE(Update(c.id).IsEnabled());
            ASSERT_TRUE(Run(c.id));
            EXPECT_EQ(View().GetZoom(), c.percent);
            const CPoint now = View().GetVisiblePaperRect().CenterPoint();
            // Within a pixel at the new zoom.
            const int pixel = 750 * 100 / c.percent + 1;
            // The pixel shrinks as the zoom grows: at 50 percent it is 75000 / 50 + 1 = 1501
            // units, at 800 percent 93 + 1 = 94. The added 1 makes up for the fraction the integer
            // division drops.
            EXPECT_LE(std::abs(now.x - centre.x), pixel);
            EXPECT_LE(std::abs(now.y - centre.y), pixel);
        }
    }
}

TEST_F(ViewCmdTargetTest, TheZoomComboTakesTheFittedZoomsByNameAndPercentagesAsTyped)
{
    DNXTPZoomComboBox combo(V::ID_ZOOM_COMBO);
    // The page width as its own command gives it.
    ASSERT_TRUE(Run(V::ID_ZOOM_PAGE_WIDTH));
    const int pageWidth = View().GetZoom();
    ASSERT_TRUE(Run(V::ID_ZOOM_FULL_PAGE));
    const int fullPage = View().GetZoom();
    // If both fitted zooms were equal, the cases below could not tell whether the combo mixed up
    // the two names.
    ASSERT_NE(pageWidth, fullPage);

    // Names match in any letter case, and a number may have a percent sign or spaces around it.
    // Text that is no number, and zero, leave the zoom alone.
    struct Case
    {
        QString typed;
        int zoom; // -1: as before
    } cases[] = {
        {QStringLiteral("PAGE width"), pageWidth}, {QStringLiteral("150"), 150},
        {QStringLiteral("Full page"), fullPage},   {QStringLiteral("75%"), 75},
        {QStringLiteral(" 200 "), 200},            {QStringLiteral("nothing"), -1},
        {QStringLiteral("0"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        View().SetZoom(120, 100);
        // Even the rejected texts count as handled; only the zoom tells whether the entry was
        // accepted.
        EXPECT_TRUE(Choose(combo, c.typed));
        EXPECT_EQ(View().GetZoom(), c.zoom < 0 ? 120 : c.zoom);
    }

    // The update shows the zoom as a percentage.
    View().SetZoom(150, 100);
    // This update object is built on the combo itself, so the handler can write the percentage
    // into the field; the plain CCmdUI from Update has no control behind it.
    CXTPControlCmdUI ui(combo);
    View().OnCmdMsg(V::ID_ZOOM_COMBO, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    EXPECT_TRUE(ui.IsEnabled());
    EXPECT_EQ(combo.GetEditText(), QStringLiteral("150%"));
}

TEST_F(ViewCmdTargetTest, FullPageIsCheckedUntilTheViewMoves)
{
    ASSERT_TRUE(Run(V::ID_ZOOM_FULL_PAGE));
    EXPECT_EQ(Update(V::ID_ZOOM_FULL_PAGE).GetCheck(), 1);
    // A second run while the item is checked takes the check off again, so the command works as a
    // toggle. The third run brings it back to show that zooming in clears it too.
    ASSERT_TRUE(Run(V::ID_ZOOM_FULL_PAGE));
    EXPECT_EQ(Update(V::ID_ZOOM_FULL_PAGE).GetCheck(), 0);
    ASSERT_TRUE(Run(V::ID_ZOOM_FULL_PAGE));
    ASSERT_TRUE(Run(V::ID_ZOOM_IN));
    EXPECT_EQ(Update(V::ID_ZOOM_FULL_PAGE).GetCheck(), 0);
}

TEST_F(ViewCmdTargetTest, ZoomToSelectionNeedsASelectionAndShowsIt)
{
    EXPECT_FALSE(Update(V::ID_ZOOM_SELECTION).IsEnabled());
    View().SelectObjects(m_view.Site().Select({u"A"}), true, false);
    EXPECT_TRUE(Update(V::ID_ZOOM_SELECTION).IsEnabled());
    ASSERT_TRUE(Run(V::ID_ZOOM_SELECTION));
    const CRect visible = View().GetVisiblePaperRect();
    const CPoint centre = m_view.PaperCentreOf(u"A");
    // Only the centre of A is tested, so this holds for any zoom that brings the object into view
    // and says nothing about how tightly it fits.
    EXPECT_TRUE(visible.PtInRect(centre));
}

TEST_F(ViewCmdTargetTest, NextAndPreviousPageWrapAroundTheSite)
{
    // The site tree: page 0 with page 1 below it, then page 2.
    DornelDoc& doc = m_view.Document();
    WebSiteDocPage* nodes[3] = {};
    for (int index = 0; index < 3; ++index) {
        nodes[index] = new WebSiteDocPage;
        // The node is given the page properties of the spread at the same index, which is what
        // ties a node of the site tree to its page.
        nodes[index]->SetPageProperties(doc.GetSpreadOfPage(index)->GetPageProperties());
    }
    doc.GetWebSiteProperties()->GetRoot()->AppendChild(nodes[0]);
    nodes[0]->AppendChild(nodes[1]);
    doc.GetWebSiteProperties()->GetRoot()->AppendChild(nodes[2]);

    // From page 0 the moves go 2, 0, 1, 2, 1. They wrap at both ends and step into and out of the
    // child page, whose place in the tree is between its parent and page 2.
    View().SetCurrentSpreadIndex(0);
    ASSERT_EQ(SpreadIndex(), 0);
    // Before the first page comes the last.
    ASSERT_TRUE(Run(V::ID_PREVIOUS_PAGE));
    EXPECT_EQ(SpreadIndex(), 2);
    ASSERT_TRUE(Run(V::ID_NEXT_PAGE));
    EXPECT_EQ(SpreadIndex(), 0);
    ASSERT_TRUE(Run(V::ID_NEXT_PAGE));
    EXPECT_EQ(SpreadIndex(), 1);
    ASSERT_TRUE(Run(V::ID_NEXT_PAGE));
    EXPECT_EQ(SpreadIndex(), 2);
    ASSERT_TRUE(Run(V::ID_PREVIOUS_PAGE));
    EXPECT_EQ(SpreadIndex(), 1);
}

// The status bar's page list lists the pages in order: the one chosen
// there becomes the view's page.
TEST_F(ViewCmdTargetTest, APageChosenInTheStatusBarListIsShown)
{
    QComboBox pages;
    pages.addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    // Every choice differs from the one before it, so a notification that did nothing would leave
    // the wrong page and fail.
    for (const int chosen : {2, 0, 1}) {
        pages.setCurrentIndex(chosen);
        CmdNotifyInfo info;
        info.m_pData = &pages;
        // The box is connected to nothing, so changing its index alone moves no page; this message
        // does.
        ASSERT_TRUE(View().OnCmdMsg(V::ID_PAGE_COMBO, V::kPageComboChosen, &info, nullptr));
        EXPECT_EQ(SpreadIndex(), chosen);
    }
}

// The page control names the page shown and switches to the masters and
// back.
TEST_F(ViewCmdTargetTest, ThePageControlNamesThePageAndSwitchesToTheMasters)
{
    TileEngine* engine = View().GetTileEngine();
    View().SetCurrentSpreadIndex(1);
    CString label;
    engine->GetPageLabel(label, 1);
    CCmdUI ui = Update(V::ID_PAGE_CONTROL);
    EXPECT_TRUE(ui.IsEnabled());
    EXPECT_EQ(ui.GetText(), label);
    ASSERT_TRUE(Run(V::ID_PAGE_CONTROL));
    EXPECT_EQ(engine->GetTileMode(), TileEngine::ModeMaster);

    // Among the two masters Previous wraps from the first to the last;
    // Next stops at the last.
    DornelDoc& doc = m_view.Document();
    // Asks the engine for its current spread on each call, so the same lambda can be used after
    // every move.
    const auto master = [&] { return doc.GetMasterIndex(engine->GetCurrentSpread()); };
    ASSERT_EQ(doc.GetMasterSpreadCount(), 2);
    engine->GoToSpread(doc.GetMasterSpread(0));
    ASSERT_EQ(master(), 0);
    // Previous goes from 0 round to 1, Next then stays at 1, and Previous returns to 0. This
    // differs from the ordinary pages, where Next at the last page goes to the first.
    ASSERT_TRUE(Run(V::ID_PREVIOUS_PAGE));
    EXPECT_EQ(master(), 1);
    ASSERT_TRUE(Run(V::ID_NEXT_PAGE));
    EXPECT_EQ(master(), 1);
    ASSERT_TRUE(Run(V::ID_PREVIOUS_PAGE));
    EXPECT_EQ(master(), 0);

    // The same command leads out of the masters again. Which page mode it returns to is left open;
    // the check is only that it is no longer the master mode.
    ASSERT_TRUE(Run(V::ID_PAGE_CONTROL));
    EXPECT_NE(engine->GetTileMode(), TileEngine::ModeMaster);
}

TEST_F(ViewCmdTargetTest, TrimmedPagesClearTheSelectionAndHoldTheGuideTogglesBack)
{
    // Sticky guides and snapping are not in this list; they appear only in the test that flips the
    // settings.
    const UINT toggles[] = {V::ID_SHOW_BLEED, V::ID_FRAME_EDGES, V::ID_GUIDE_LINES, V::ID_DOT_GRID};
    View().SelectObjects(m_view.Site().Select({u"A"}), true, false);
    for (const UINT id : toggles)
        EXPECT_TRUE(Update(id).IsEnabled()) << id;

    // Switching the preview on has two effects at once: the selection of A is dropped and the four
    // toggles become unavailable.
    ASSERT_TRUE(Run(V::ID_CROP_PREVIEW));
    EXPECT_EQ(Update(V::ID_CROP_PREVIEW).GetCheck(), 1);
    EXPECT_TRUE(View().GetSelection()->IsEmpty());
    for (const UINT id : toggles)
        EXPECT_FALSE(Update(id).IsEnabled()) << id;

    // Switching off leaves a selection made meanwhile alone.
    View().SelectObjects(m_view.Site().Select({u"B"}), true, false);
    ASSERT_TRUE(Run(V::ID_CROP_PREVIEW));
    EXPECT_EQ(Update(V::ID_CROP_PREVIEW).GetCheck(), 0);
    // The count of 1 is B, selected while the preview was on; clearing belongs to switching on
    // only.
    EXPECT_EQ(View().GetSelection()->GetCount(), 1);
    for (const UINT id : toggles)
        EXPECT_TRUE(Update(id).IsEnabled()) << id;
}

TEST_F(ViewCmdTargetTest, TheGuideAndGridTogglesFlipTheirSettings)
{
    for (const UINT id : {V::ID_SHOW_BLEED, V::ID_FRAME_EDGES, V::ID_GUIDE_LINES, V::ID_STICKY_GUIDES,
                          V::ID_DOT_GRID, V::ID_SNAPPING}) {
        SCOPED_TRACE(id);
        // The starting state is read and not assumed, so the test works with either default: 1 -
        // before turns 0 into 1 and 1 into 0. The second run puts each setting back.
        const int before = Update(id).GetCheck();
        ASSERT_TRUE(Run(id));
        EXPECT_EQ(Update(id).GetCheck(), 1 - before);
        ASSERT_TRUE(Run(id));
        EXPECT_EQ(Update(id).GetCheck(), before);
    }
}

TEST_F(ViewCmdTargetTest, SpacesAndSpecialCharactersShowTogetherOrSpecialAlone)
{
    View().SetShowSpaces(false);
    View().SetShowSpecialChars(false);
    // The two flags have three states in use: both off, special alone, both on. ID_SPACES turns
    // both on unless spaces already show, and then both off. ID_SPECIAL_CHARACTERS goes to special
    // alone, or to both off if that is the current state. Spaces without special characters do not
    // occur.
    struct Step
    {
        UINT id;
        bool special, spaces;
    } steps[] = {
        {V::ID_SPACES, true, true},              // both kinds on
        {V::ID_SPECIAL_CHARACTERS, true, false}, // then special alone
        {V::ID_SPECIAL_CHARACTERS, false, false},
        {V::ID_SPECIAL_CHARACTERS, true, false},
        {V::ID_SPACES, true, true},
        {V::ID_SPACES, false, false},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(Run(step.id));
        EXPECT_EQ(View().IsShowSpecialChars(), step.special);
        EXPECT_EQ(View().IsShowSpaces(), step.spaces);
        // At most one of the two items is checked: with both kinds shown the mark belongs to the
        // spaces command, although special characters are visible too.
        EXPECT_EQ(Update(V::ID_SPECIAL_CHARACTERS).GetCheck(), step.special && !step.spaces ? 1 : 0);
        EXPECT_EQ(Update(V::ID_SPACES).GetCheck(), step.spaces ? 1 : 0);
    }
}

// What stands on panels and dialogs not built yet is shown disabled.
TEST_F(ViewCmdTargetTest, CommandsWithoutTheirWindowsAreDisabled)
{
    for (const UINT id : {UINT(V::ID_FIRST_STUDIO_TAB), UINT(V::ID_LAST_STUDIO_TAB), UINT(V::ID_SAVE_WORKSPACE),
                          UINT(V::ID_LOAD_WORKSPACE), UINT(V::ID_DEFAULT_WORKSPACE)})
        EXPECT_FALSE(Update(id).IsEnabled()) << id;
}

// The Context bar's Master Page Manager shows the master pages and,
// cancelled, leaves the site as it was.
TEST_F(ViewCmdTargetTest, MasterPageManagerShowsTheMasterPages)
{
    ScriptedDialogs dialogs;
    // The answer has to be queued before the command runs, because the dialog opens and closes
    // inside Run.
    dialogs.AnswerCancel();
    ASSERT_TRUE(Update(V::ID_MASTER_PAGE_MANAGER).IsEnabled());
    ASSERT_TRUE(Run(V::ID_MASTER_PAGE_MANAGER));
    ASSERT_EQ(dialogs.GetShown().size(), 1u);
    EXPECT_EQ(dialogs.GetShown()[0], QStringLiteral("WebMasterPageMgrDlg"));
    EXPECT_EQ(m_view.Document().GetCmdStack()->UndoSize(), 0);
}

// The page control's notification 1 opens the same manager, on no master.
TEST_F(ViewCmdTargetTest, PageControlNotificationOpensTheMasterPageManager)
{
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel();
    CmdNotifyInfo info;
    ASSERT_TRUE(View().OnCmdMsg(V::ID_PAGE_CONTROL, V::kPageControlMasters, &info, nullptr));
    // Comparing the whole list also proves that no second dialog was opened.
    EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("WebMasterPageMgrDlg")});
    EXPECT_EQ(m_view.Document().GetCmdStack()->UndoSize(), 0);
}

// The program as started: the zoom box on the View bar.
TEST(ZoomComboOnTheBar, TypingAPercentageZoomsTheActiveView)
{
    RunningProgram program;
    ASSERT_TRUE(program.IsStarted());
    CMainFrame* frame = program.Frame();
    DornelView* view = program.View();
    ASSERT_NE(view, nullptr);
    VUICommandBars* bars = frame->GetCommandBars();
    QToolBar* bar = bars->GetToolBar(CMainFrame::kViewBar);
    ASSERT_NE(bar, nullptr);
    auto* combo = dynamic_cast<DNXTPZoomComboBox*>(bars->GetCommandBar(*bar)->FindControl(V::ID_ZOOM_COMBO));
    ASSERT_NE(combo, nullptr);
    QComboBox* box = combo->GetComboBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->lineEdit(), nullptr);

    // setText does not send returnPressed, so the Enter key is imitated by emitting the signal;
    // without it the view would keep its old zoom.
    box->lineEdit()->setText(QStringLiteral("150"));
    emit box->lineEdit()->returnPressed();
    EXPECT_EQ(view->GetZoom(), 150);
    // Choosing from the list works the same.
    const int actual = box->findText(QStringLiteral("200%"));
    ASSERT_GE(actual, 0);
    box->setCurrentIndex(actual);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it itself.
    emit box->activated(actual);
    EXPECT_EQ(view->GetZoom(), 200);
    // The idle update shows the zoom as it now is.
    view->SetZoom(75, 100);
    // The zoom was set on the view directly, not through the box, so the idle pass is what brings
    // the new percentage into the field.
    frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("75%"));
}

// The program as started: the status bar's page list follows the page the
// view goes to, and a page chosen there is shown.
TEST(PageListOnTheStatusBar, FollowsThePageAndGoesToThePageChosen)
{
    RunningProgram program;
    ASSERT_TRUE(program.IsStarted());
    CMainFrame* frame = program.Frame();
    DornelView* view = program.View();
    ASSERT_NE(view, nullptr);
    DornelDoc* document = program.Document();
    {
        // The block closes the transaction before the frame is told about the view, so the list is
        // filled from the finished document.
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertPageCmd(document, nullptr, 1, -1, 0, 2, false)));
    }
    frame->GetHintManager().BroadcastViewActivate(view);
    QComboBox* pages = frame->GetMessageBar()->GetSiteCombo();
    // The page steps below use indexes 0 to 2, so the test stops here unless the list has exactly
    // three entries.
    ASSERT_EQ(pages->count(), 3);
    view->SetCurrentSpreadIndex(0);
    EXPECT_EQ(pages->currentIndex(), 0);

    ASSERT_TRUE(view->OnCmdMsg(V::ID_NEXT_PAGE, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(view->GetCurrentSpreadIndex(), 1);
    // No idle update runs in between: the list has to follow the page as part of the command
    // itself.
    EXPECT_EQ(pages->currentIndex(), 1) << "the list shows the page gone to";

    pages->setCurrentIndex(2);
    // This is the opposite direction, from list to view. The index is set first because the signal
    // is emitted by hand and the box must already stand on the page it reports.
    emit pages->activated(2);
    EXPECT_EQ(view->GetCurrentSpreadIndex(), 2) << "the page chosen is shown";
}

} // namespace
