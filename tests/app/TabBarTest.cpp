/*
 * Starts a whole program for most cases and drives its document tabs with mouse clicks and command
 * messages, then reads back the tab texts, the windows, the dock side and the stored settings.
 * TabbedApp owns the environment and the program and gives the cases their extra windows and
 * command states. Some window and tab changes arrive through queued events, so Settle has to run
 * before results that depend on them are read. A case that builds a TabbedApp first asserts that
 * its frame is not null, because the helpers dereference it unchecked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/DNMdiClient.h"
#include "app/DornelApp.h"
#include "app/UITabControlBar.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/CActionCmdUI.h"

namespace {

// The program with its first site window, shown, and the tab bar's queued
// rebuilds run.
struct TabbedApp
{
    // Declared before app, so that it is destroyed after the program that was made from it.
    AppTestEnvironment env;
    std::unique_ptr<DornelApp> app;
    CMainFrame* frame = nullptr;

    // The defaults mean "store nothing": a dockId of 0 or a negative userClosed leaves the value
    // absent. Both are written before MakeApp, so that the program finds them when it starts.
    explicit TabbedApp(int dockId = 0, int userClosed = -1)
    {
        if (dockId)
            env.User().Set(CString(u"DocTabBar"), CString(u"DockId"), dockId);
        if (userClosed >= 0)
            env.User().Set(CString(u"DocTabBar"), CString(u"UserClosed"), userClosed);
        app = env.MakeApp();
        // On failure frame stays null, which is what the cases assert on.
        if (!app->InitInstance())
            return;
        frame = app->GetMainFrame();
        frame->resize(900, 700);
        frame->show();
        Settle();
    }
    // Runs also when a failed ASSERT leaves a case early. The program exits here, in the body,
    // before app and then env are destroyed.
    ~TabbedApp()
    {
        if (app)
            app->ExitInstance();
    }
    // The second pass gives work queued during the first its turn.
    void Settle() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }
    UITabControlBar& Bar() { return *frame->GetTabBar(); }
    UITabControl& Tabs() { return Bar().GetTabControl(); }
    // The new window is taken from the end of the stacking order, where Qt puts the topmost one,
    // so it must have come up on top. Its title is set only after it was opened, hence the second
    // rebuild: without it the tab's text and sorted place could still be those of the old title.
    QMdiSubWindow* AddWindow(const QString& title)
    {
        app->OnFileNew();
        Settle();
        QMdiSubWindow* window = frame->GetMdiClient()->subWindowList(QMdiArea::StackingOrder).back();
        window->setWindowTitle(title);
        frame->RequestTabRebuild();
        Settle();
        return window;
    }
    // Asks the frame for a command's state as a menu would. The result is -2 when the command is
    // disabled or nothing enabled it, -1 when it is enabled but no check was set, else the check
    // value: 1 for the current side, 0 for another.
    int CheckOf(UINT id)
    {
        int check = -1;
        bool enabled = false;
        // Receives the update handler's answers. A local class cannot use the enclosing function's
        // variables, so it writes to them through pointers, which must be set before the message
        // is sent.
        struct Probe : CCmdUI
        {
            int* check;
            bool* enabled;
            void Enable(BOOL on) override { *enabled = on; }
            void SetCheck(int value) override { *check = value; }
        } probe;
        probe.m_nID = id;
        probe.check = &check;
        probe.enabled = &enabled;
        frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &probe, nullptr);
        return enabled ? check : -2;
    }
};

// The texts in tab order, so that a comparison checks the sorting too.
QStringList TabTexts(UITabControl& tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs.count(); ++i)
        texts << tabs.tabText(i);
    return texts;
}

} // namespace

TEST(TabBarTest, ShownOnlyWhileTwoWindowsAreOpenWithTheTopOneSelected)
{
    TabbedApp program;
    ASSERT_NE(program.frame, nullptr);
    // isHidden asks about the bar's own state, whatever its parents do.
    EXPECT_TRUE(program.Bar().isHidden()) << "one window: no tabs";
    EXPECT_EQ(program.CheckOf(CMainFrame::kWindowTabsTop), -2) << "the side commands wait for a second window";
    QMdiSubWindow* second = program.AddWindow(QStringLiteral("second"));
    EXPECT_FALSE(program.Bar().isHidden());
    EXPECT_EQ(program.Bar().GetWindowCount(), 2);
    ASSERT_EQ(program.Tabs().count(), 2);
    // Compared by window and not by index, since the tabs are sorted by title.
    EXPECT_EQ(program.Tabs().GetTabWindow(program.Tabs().currentIndex()), second) << "the top window's tab";
    EXPECT_EQ(program.CheckOf(CMainFrame::kWindowTabsTop), 1);
    EXPECT_EQ(program.CheckOf(CMainFrame::kWindowTabsNone), 0);
    second->close();
    program.Settle();
    EXPECT_TRUE(program.Bar().isHidden()) << "back to one window";
}

TEST(TabBarTest, ClicksActivateCloseAndToggleTheirWindow)
{
    TabbedApp program;
    ASSERT_NE(program.frame, nullptr);
    QMdiSubWindow* first = program.frame->GetMdiClient()->subWindowList().front();
    first->setWindowTitle(QStringLiteral("alpha"));
    QMdiSubWindow* second = program.AddWindow(QStringLiteral("beta"));
    UITabControl& tabs = program.Tabs();
    // Fixes the indices the clicks below use: 0 is alpha, 1 is beta. Beta was opened last and is
    // on top, so the click on tab 0 has something to change.
    ASSERT_EQ(TabTexts(tabs), (QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}));
    // A click on the other tab brings its window up.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(0).center());
    program.Settle();
    EXPECT_EQ(program.frame->GetMdiClient()->activeSubWindow(), first);
    // A double click maximises, a second one restores.
    QTest::mouseDClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
    // Read without Settle, so the window must change state within the double click itself.
    EXPECT_TRUE(second->isMaximized());
    QTest::mouseDClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
    EXPECT_FALSE(second->isMaximized());
    // A middle click beside the tabs closes nothing; on a tab its window.
    QTest::mouseClick(&tabs, Qt::MiddleButton, {}, QPoint(tabs.width() - 2, tabs.height() / 2));
    // Gives a close that was queued by mistake time to happen; without it the count of two would
    // prove little.
    program.Settle();
    EXPECT_EQ(program.frame->GetMdiClient()->subWindowList().size(), 2);
    // The point lies two pixels inside the right edge, which is beside the tabs only as long as
    // they do not fill the control.
    EXPECT_FALSE(tabs.ShowContextMenuAt(tabs.mapToGlobal(QPoint(tabs.width() - 2, tabs.height() / 2))))
        << "no menu beside the tabs";
    QTest::mouseClick(&tabs, Qt::MiddleButton, {}, tabs.tabRect(1).center());
    program.Settle();
    EXPECT_EQ(program.frame->GetMdiClient()->subWindowList().size(), 1);
}

TEST(TabBarTest, TheWindowMenuOfATab)
{
    TabbedApp program;
    ASSERT_NE(program.frame, nullptr);
    program.AddWindow(QStringLiteral("beta"));
    UITabControl& tabs = program.Tabs();
    // The call has to return while the menu is still open, since the menu is then looked up by its
    // object name among the control's children.
    ASSERT_TRUE(tabs.ShowContextMenuAt(tabs.mapToGlobal(tabs.tabRect(0).center())));
    EXPECT_EQ(tabs.currentIndex(), 0) << "the tab under the point is selected";
    auto* menu = tabs.findChild<QMenu*>(QStringLiteral("TessaryDocTab"));
    ASSERT_NE(menu, nullptr);
    std::vector<UINT> ids;
    // A separator is recorded as 0, so the comparison fixes the grouping as well as the order of
    // the commands.
    for (QAction* action : menu->actions())
        ids.push_back(action->isSeparator() ? 0 : CActionCmdUI::CommandIdOf(*action));
    EXPECT_EQ(ids, (std::vector<UINT>{57603, 57602, 0, 57650, 57651, 57652}));
    menu->close();
}

// Numbers sort by value; a preview or source window right after its site.
TEST(TabBarTest, TabsSortNaturallyWithPreviewsAfterTheirSite)
{
    struct Row
    {
        const char* title;
        const char* key;
    };
    for (const Row& row : {Row{"file9", "file9"}, Row{"Preview [file9]", "file9_1"},
                           Row{"Source [file9] page", "file9_2"}, Row{"Preview no bracket", "_1"}}) {
        // The key is the text in the brackets with _1 for a preview or _2 for a source window;
        // what follows the bracket is dropped. Without a bracket the name part is empty, which
        // leaves "_1".
        EXPECT_EQ(UITabControlBar::SortKey(QString::fromUtf8(row.title)), QString::fromUtf8(row.key)) << row.title;
    }
    TabbedApp program;
    ASSERT_NE(program.frame, nullptr);
    // No rebuild is requested for this title; the ones in AddWindow pick it up.
    program.frame->GetMdiClient()->subWindowList().front()->setWindowTitle(QStringLiteral("file10"));
    program.AddWindow(QStringLiteral("file9"));
    program.AddWindow(QStringLiteral("Preview [file9]"));
    // Compared as plain text, file10 would come before file9; by value 9 precedes 10, and the
    // preview's key file9_1 falls between them.
    EXPECT_EQ(TabTexts(program.Tabs()),
              (QStringList{QStringLiteral("file9"), QStringLiteral("Preview [file9]"), QStringLiteral("file10")}));
}

TEST(TabBarTest, TheSideAndTheUsersChoiceOutliveTheProgram)
{
    {
        TabbedApp program(12345);
        ASSERT_NE(program.frame, nullptr);
        EXPECT_EQ(program.Bar().GetDockSide(), UITabControl::kTop) << "a stored side that is none";
        program.AddWindow(QStringLiteral("second"));
        // Switched off: stored, and the tabs stay away however many windows.
        program.frame->OnCmdMsg(CMainFrame::kWindowTabsNone, CN_COMMAND, nullptr, nullptr);
        // Two windows are open, so it is the user's choice and not the count that hides the bar.
        EXPECT_TRUE(program.Bar().isHidden());
        EXPECT_EQ(program.CheckOf(CMainFrame::kWindowTabsNone), 1);
    }
    // The environment is gone; a new one reads what the old stored.
    AppTestEnvironment env;
    {
        // Both programs below share this env, so what the first stores by its exit is there for
        // the second to read.
        auto app = env.MakeApp();
        ASSERT_TRUE(app->InitInstance());
        app->GetMainFrame()->GetTabBar()->ShowBar(false, false, false);
        app->ExitInstance();
    }
    // The fallback of -1 differs from the expected values, so a value that was never stored fails
    // the check.
    EXPECT_EQ(env.User().GetInt(CString(u"DocTabBar"), CString(u"UserClosed"), -1), 1);
    EXPECT_EQ(env.User().GetInt(CString(u"DocTabBar"), CString(u"DockId"), -1), int(UITabControl::kTop));
    {
        auto app = env.MakeApp();
        ASSERT_TRUE(app->InitInstance());
        CMainFrame* frame = app->GetMainFrame();
        frame->show();
        // A second window is needed here: with one the bar would be hidden anyway.
        app->OnFileNew();
        QCoreApplication::processEvents();
        frame->GetTabBar()->RebuildTabs();
        EXPECT_TRUE(frame->GetTabBar()->IsUserClosed());
        EXPECT_TRUE(frame->GetTabBar()->isHidden()) << "switched off at the last exit";
        app->ExitInstance();
    }
}

TEST(TabBarTest, EachSideDocksBesideTheWindowsAndRunsItsTextAlong)
{
    TabbedApp program;
    ASSERT_NE(program.frame, nullptr);
    program.AddWindow(QStringLiteral("a site with a long name"));
    struct Row
    {
        UINT command;
        int side;
        bool vertical;
    };
    for (const Row& row : {Row{CMainFrame::kWindowTabsLeft, UITabControl::kLeft, true},
                           Row{CMainFrame::kWindowTabsRight, UITabControl::kRight, true},
                           Row{CMainFrame::kWindowTabsBottom, UITabControl::kBottom, false},
                           Row{CMainFrame::kWindowTabsTop, UITabControl::kTop, false}}) {
        program.frame->OnCmdMsg(row.command, CN_COMMAND, nullptr, nullptr);
        program.Settle();
        UITabControlBar& bar = program.Bar();
        EXPECT_EQ(bar.GetDockSide(), row.side);
        EXPECT_FALSE(bar.isHidden());
        EXPECT_EQ(program.CheckOf(row.command), 1);
        const QRect client = program.frame->GetMdiClient()->geometry();
        UITabControl& control = bar.GetTabControl();
        // Looked up by text, because its place depends on how the first window's title sorts. The
        // title is long so that the tab is clearly longer than it is thick.
        const int named = int(TabTexts(control).indexOf(QStringLiteral("a site with a long name")));
        ASSERT_GE(named, 0);
        const QRect tab = control.tabRect(named);
        const QRect tabs = bar.geometry();
        if (row.vertical) {
            EXPECT_EQ(tabs.width(), UITabControlBar::kThickness);
            // The right edge of a QRect is its last pixel, so a bar that touches the windows
            // passes: at x 0 with width 25 it ends at 24, and the windows may start at 25.
            EXPECT_TRUE(row.side == UITabControl::kLeft ? tabs.right() < client.left() : tabs.left() > client.right());
            EXPECT_GT(tab.height(), tab.width()) << "the text runs along the side";
        } else {
            EXPECT_EQ(tabs.height(), UITabControlBar::kThickness);
            EXPECT_TRUE(row.side == UITabControl::kTop ? tabs.bottom() < client.top() : tabs.top() > client.bottom());
            EXPECT_GT(tab.width(), tab.height());
        }
    }
    // The bar asks for 32767 along its length and 25 across; the second argument chooses which of
    // the two is the width.
    EXPECT_EQ(program.Bar().CalcFixedLayout(true, true), QSize(32767, 25));
    EXPECT_EQ(program.Bar().CalcFixedLayout(true, false), QSize(25, 32767));
}

// Each channel is scaled by 1.15, cut to a whole number and capped at 255: 100 gives 114, as the
// product falls just short of 115, and 240 gives 276, which becomes 255.
TEST(TabBarTest, TheBackgroundIsTheFaceLightened)
{
    UITabControl tabs;
    QPalette palette = tabs.palette();
    palette.setColor(QPalette::Button, QColor(200, 100, 240));
    tabs.setPalette(palette);
    tabs.OnThemeChanged();
    // 200 x 1.15 falls just short of 230 in binary and is cut to 229.
    EXPECT_EQ(tabs.CalcBackgroundColour(), QColor(229, 114, 255));
    EXPECT_EQ(tabs.GetBackground(), QColor(229, 114, 255));
}
