#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/DNMdiClient.h"
#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/CMDIChildWnd.h"

namespace {

// The program with three site windows, the last one active.
struct ThreeWindows
{
    AppTestEnvironment env;
    std::unique_ptr<DornelApp> app = env.MakeApp();
    CMainFrame* frame = nullptr;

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
    ASSERT_NE(program.frame->MDIGetActive(), windows.front());
    EXPECT_TRUE(program.frame->OnCmdMsg(38201, CN_COMMAND));
    ThreeWindows::Settle();
    EXPECT_EQ(program.frame->MDIGetActive(), windows.front());
    // An id that is not listed is handled and changes nothing.
    EXPECT_TRUE(program.frame->OnCmdMsg(38207, CN_COMMAND));
    ThreeWindows::Settle();
    EXPECT_EQ(program.frame->MDIGetActive(), windows.front());
}
