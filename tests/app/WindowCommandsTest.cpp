/*
 * Opens several site windows in a started program and checks the commands that list, activate and
 * close them, and the state in which new ones open. The cases send command messages to the main
 * frame and compare its child windows and the active one before and after. They rely on Windows()
 * giving the windows in the order they were opened, so front is the oldest and back the newest,
 * which starts out active. Closing and activating may finish in queued events, so Settle comes
 * before the result is read.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QListWidget>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/DNMdiClient.h"
#include "app/DNXTPControlWindowList.h"
#include "app/DornelApp.h"
#include "dialogs/MoreWindowsDlg.h"
#include "platform/ui/services/DialogService.h"
#include "app/view/DornelView.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/CMDIChildWnd.h"

namespace {

// The program with three site windows, the last one active.
struct ThreeWindows
{
    // Must stay before app, whose initialiser calls it; it is also destroyed after app.
    AppTestEnvironment env;
    std::unique_ptr<DornelApp> app = env.MakeApp();
    CMainFrame* frame = nullptr;

    // The program opens one window of its own at the start, and two more make three. If it does
    // not start, frame stays null and the cases stop at their first ASSERT.
    ThreeWindows()
    {
        if (!app->InitInstance())
            return;
        frame = app->GetMainFrame();
        frame->resize(900, 700);
        frame->show();
        app->OnFileNew();
        app->OnFileNew();
        Settle();
    }
    ~ThreeWindows() { app->ExitInstance(); }
    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    std::vector<CMDIChildWnd*> Windows() const { return frame->GetChildFrames(); }
};

} // namespace

TEST(WindowCommands, CloseAllButThisLeavesTheActiveWindow)
{
    ThreeWindows program;
    ASSERT_NE(program.frame, nullptr);
    ASSERT_EQ(program.Windows().size(), 3u);
    // Kept from before the command, so that the survivor can be compared with it by identity.
    CMDIChildWnd* active = program.frame->MDIGetActive();
    ASSERT_NE(active, nullptr);
    EXPECT_TRUE(program.frame->OnCmdMsg(CMainFrame::kCloseAllButThis, CN_COMMAND));
    ThreeWindows::Settle();
    ASSERT_EQ(program.Windows().size(), 1u);
    EXPECT_EQ(program.Windows().front(), active);
    // With one window left there is nothing else to close.
    program.frame->CloseAllButThis();
    ThreeWindows::Settle();
    EXPECT_EQ(program.Windows().size(), 1u);
}

TEST(WindowCommands, TheWindowListActivatesTheListedWindow)
{
    ThreeWindows program;
    ASSERT_NE(program.frame, nullptr);
    const std::vector<CMDIChildWnd*> windows = program.Windows();
    ASSERT_EQ(windows.size(), 3u);
    auto* firstView = windows.front()->findChild<DornelView*>();
    ASSERT_NE(firstView, nullptr);
    program.frame->SetWindowListEntry(38201, firstView);
    // The first window must not be active yet, or the command below would prove nothing.
    ASSERT_NE(program.frame->MDIGetActive(), windows.front());
    EXPECT_TRUE(program.frame->OnCmdMsg(38201, CN_COMMAND));
    ThreeWindows::Settle();
    EXPECT_EQ(program.frame->MDIGetActive(), windows.front());
    // An id that is not listed is handled and changes nothing.
    EXPECT_TRUE(program.frame->OnCmdMsg(38207, CN_COMMAND));
    ThreeWindows::Settle();
    EXPECT_EQ(program.frame->MDIGetActive(), windows.front());
}

TEST(WindowCommands, TheWindowMenuListsTheWindowsWithTheActiveChecked)
{
    ThreeWindows program;
    ASSERT_NE(program.frame, nullptr);
    QMenu* windowMenu = nullptr;
    // The menu is recognised by a command it holds and not by its title. Data that is no number
    // converts to 0, so the window entries cannot match.
    for (QMenu* menu : program.frame->menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->data().toUInt() == 57650)
                windowMenu = menu;
    ASSERT_NE(windowMenu, nullptr);
    // Window entries are told from the menu's fixed commands by the "window:" prefix of their
    // data. They are collected after the second opening, so the pointers are those of the latest
    // filling.
    const auto items = [&] {
        std::vector<QAction*> found;
        for (QAction* action : windowMenu->actions())
            if (action->data().toString().startsWith(QStringLiteral("window:")))
                found.push_back(action);
        return found;
    };
    emit windowMenu->aboutToShow();
    emit windowMenu->aboutToShow();
    std::vector<QAction*> listed = items();
    ASSERT_EQ(listed.size(), 3u) << "a second opening does not add them again";
    const std::vector<CMDIChildWnd*> windows = program.Windows();
    for (size_t i = 0; i < listed.size(); ++i) {
        // Numbers start at 1, so the first entry reads "&1 " and then the window's title.
        EXPECT_EQ(listed[i]->text(), QStringLiteral("&%1 %2").arg(i + 1).arg(windows[i]->windowTitle()));
        EXPECT_EQ(listed[i]->isChecked(), windows[i] == program.frame->MDIGetActive());
    }
    listed.front()->trigger();
    ThreeWindows::Settle();
    EXPECT_EQ(program.frame->MDIGetActive(), windows.front());
}

// The ampersand marks the key: before the digit for 1 to 9, before the 0 for 10, and nowhere from
// 11 on, as the row for 11 shows. Number 0 leaves the number out. An ampersand of the title is
// doubled, so that a menu shows it instead of taking it as a mark.
TEST(WindowCommands, CaptionsAreNumberedAndKeepTheirAmpersands)
{
    struct Case
    {
        const char* text;
        int number;
        const char* caption;
    };
    for (const Case& c : {Case{"Site1", 1, "&1 Site1"}, Case{"A&B", 9, "&9 A&&B"}, Case{"X", 10, "1&0 X"},
                          Case{"X", 11, "11 X"}, Case{"Plain", 0, "Plain"}})
        EXPECT_EQ(DNXTPControlWindowList::ConstructCaption(QString::fromUtf8(c.text), c.number),
                  QString::fromUtf8(c.caption));
}

TEST(WindowCommands, BeyondTheLimitTheActiveWindowIsListedAndMoreFollows)
{
    ThreeWindows program;
    ASSERT_NE(program.frame, nullptr);
    // Seven more windows make ten, one more than the list has places for.
    for (int i = 0; i < 7; ++i)
        program.app->OnFileNew();
    ThreeWindows::Settle();
    const std::vector<CMDIChildWnd*> windows = program.Windows();
    ASSERT_EQ(windows.size(), 10u);
    ASSERT_EQ(program.frame->MDIGetActive(), windows.back());
    const std::vector<DNXTPControlWindowList::Entry> entries = DNXTPControlWindowList::BuildEntries(*program.frame);
    // Nine window entries and the one for more windows. The active window is the tenth, so it
    // takes the ninth place, index 8, and is the only one checked.
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.back().id, DNXTPControlWindowList::kMorePublications);
    // The frame may have no active view set; the view found among its children is then the
    // expected one.
    EXPECT_EQ(entries[8].view, windows.back()->GetActiveView() ? windows.back()->GetActiveView()
                                                               : windows.back()->findChild<DornelView*>());
    EXPECT_TRUE(entries[8].checked);
    EXPECT_EQ(entries[8].id, DNXTPControlWindowList::kFirstId + 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(entries[size_t(i)].checked) << i;
    // The window list follows the entries.
    EXPECT_TRUE(program.frame->OnCmdMsg(DNXTPControlWindowList::kFirstId, CN_COMMAND));
    // BuildEntries has also filled the frame's own list, so the first id already leads to the
    // first window.
    ThreeWindows::Settle();
    EXPECT_EQ(program.frame->MDIGetActive(), windows.front());
}

TEST(WindowCommands, MorePublicationsListsEveryWindowAndActivatesTheChosenOne)
{
    ThreeWindows program;
    ASSERT_NE(program.frame, nullptr);
    const std::vector<CMDIChildWnd*> windows = program.Windows();
    // The answer has to be in place before the command is sent, because the dialog is opened and
    // closed while OnCmdMsg runs. The callback fills titles by reference, and they are checked
    // afterwards.
    ScriptedDialogs script;
    QStringList titles;
    script.AnswerOK([&](QWidget& window) {
        // A cast to a reference throws when another dialog is shown, so a wrong window cannot pass
        // unnoticed.
        auto& dialog = dynamic_cast<MoreWindowsDlg&>(window);
        for (int i = 0; i < dialog.GetList()->count(); ++i)
            titles << dialog.GetList()->item(i)->text();
        EXPECT_EQ(dialog.GetList()->currentRow(), 0) << "the first row is chosen at first";
        dialog.GetList()->setCurrentRow(1);
    });
    EXPECT_TRUE(program.frame->OnCmdMsg(CMainFrame::kMorePublications, CN_COMMAND));
    ThreeWindows::Settle();
    EXPECT_EQ(script.GetShown(), (std::vector<QString>{QStringLiteral("MoreWindowsDlg")}));
    ASSERT_EQ(titles.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(titles[i], windows[size_t(i)]->windowTitle());
    // The dialog's rows follow the order of Windows(), so row 1 stands for the second window.
    EXPECT_EQ(program.frame->MDIGetActive(), windows[1]);
}

// A new site window opens maximised unless the user works with restored
// windows (the first site window of the program opens maximised).
TEST(WindowCommands, NewWindowsOpenMaximisedUnlessTheActiveOneIsRestored)
{
    ThreeWindows program;
    ASSERT_NE(program.frame, nullptr);
    ASSERT_EQ(program.Windows().size(), 3u);
    // The area shows only its active window maximised.
    CMDIChildWnd* active = program.frame->MDIGetActive();
    ASSERT_EQ(active, program.Windows().back());
    EXPECT_TRUE(active->isMaximized()) << "opened while the one before was maximised";

    active->showNormal();
    ThreeWindows::Settle();
    // Starts as true, so that the false expected below must have been written by MDIGetActive.
    bool maximized = true;
    ASSERT_EQ(program.frame->MDIGetActive(&maximized), active);
    EXPECT_FALSE(maximized);
    program.app->OnFileNew();
    ThreeWindows::Settle();
    ASSERT_EQ(program.Windows().size(), 4u);
    CMDIChildWnd* fourth = program.Windows().back();
    EXPECT_FALSE(fourth->isMaximized()) << "the user works with restored windows";
    EXPECT_TRUE(fourth->isVisible());
}

// The caption of a maximised window's frame is set once, not again at
// every idle pass (MDI adds the window's title to it after each change).
TEST(WindowCommands, IdlePassesLeaveAMaximisedWindowsCaptionAlone)
{
    ThreeWindows program;
    ASSERT_NE(program.frame, nullptr);
    ASSERT_TRUE(program.frame->MDIGetActive()->isMaximized());
    // One pass before counting, so that caption changes still due from the start are not counted.
    program.frame->OnIdleUpdateCmdUI();
    ThreeWindows::Settle();
    // Counts the frame's title changes; returning false lets the frame handle the events as usual.
    struct Counter : QObject
    {
        int changes = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            changes += event->type() == QEvent::WindowTitleChange;
            return false;
        }
    } counter;
    program.frame->installEventFilter(&counter);
    for (int pass = 0; pass < 5; ++pass) {
        program.frame->OnIdleUpdateCmdUI();
        ThreeWindows::Settle();
    }
    program.frame->removeEventFilter(&counter);
    EXPECT_EQ(counter.changes, 0) << program.frame->windowTitle().toStdString();
    // No changes would also be counted if the caption had never been set, so it must hold the
    // active window's title.
    EXPECT_TRUE(program.frame->windowTitle().contains(program.frame->MDIGetActive()->windowTitle()));
}
