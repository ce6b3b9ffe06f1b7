/*
 * Runs a whole application object inside a temporary test environment and checks its idle work,
 * message boxes, help, splash, About box and exit. Each test creates an AppTestEnvironment first
 * and takes its application from it; the boxes the program shows are then recorded in env.m_boxes
 * and answered by script. Tests that need the main frame or a document call InitInstance and later
 * ExitInstance, while the others call methods on an application that was never started. The splash
 * state is static and outlives one test, so the splash tests enable it again before they show it.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/common/VCAutoSave.h"
#include "platform/ui/services/DesktopService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QScreen>
#include <QMouseEvent>
#include <QWidget>

#include <numeric>
#include <stdexcept>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/AboutDlg.h"
#include "app/SplashWnd.h"
#include "document/MultiDocTemplate.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CException.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/commandbars/VUICommandBars.h"

TEST(ShutdownTest, IdleCountZeroOnlyRefreshesAndLaterCallsStopWhenNothingIsLeft)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    auto* site = app->GetDocTemplate()->GetDocuments().front();
    site->SetModifiedFlag(true);
    // With the title blank, the " *" found below can only come from the idle call and not from an
    // earlier refresh.
    app->GetMainFrame()->setWindowTitle(QString());
    EXPECT_TRUE(app->OnIdle(0));
    EXPECT_TRUE(app->GetMainFrame()->windowTitle().contains(QStringLiteral(" *"))) << "count 0 refreshed the caption";
    // An empty site soon has nothing left to do; then idle work stops.
    int calls = 1;
    // The bound turns idle work that never ends into a failed check instead of a hang. If
    // OnIdle(1) and OnIdle(2) return true and OnIdle(3) returns false, calls stays at 3 and the
    // later check asks with 4.
    while (app->OnIdle(calls) && calls < 1000)
        ++calls;
    EXPECT_LT(calls, 1000);
    EXPECT_FALSE(app->OnIdle(calls + 1));
    site->SetModifiedFlag(false);
    app->ExitInstance();
}

TEST(ShutdownTest, MessageBoxButtonsAndResults)
{
    struct Case
    {
        UINT type;
        // The button the scripted box reports; result is what DoMessageBox must make of it. They
        // differ only for MB_ABORTRETRYIGNORE, where IDCLOSE becomes IDABORT and IDCANCEL becomes
        // IDIGNORE.
        int pressed;
        int result;
        // The icon bits expected in the box shown. A type without an icon gets a default: question
        // for the two Yes/No kinds, warning for the rest. An icon in the type wins, so MB_YESNO
        // with MB_ICONINFORMATION keeps the information icon.
        UINT icon;
    };
    const Case cases[] = {
        {MB_OK, IDOK, IDOK, MB_ICONWARNING},
        {MB_OKCANCEL, IDCANCEL, IDCANCEL, MB_ICONWARNING},
        {MB_YESNO, IDNO, IDNO, MB_ICONQUESTION},
        {MB_YESNOCANCEL, IDYES, IDYES, MB_ICONQUESTION},
        {MB_RETRYCANCEL, IDRETRY, IDRETRY, MB_ICONWARNING},
        {MB_ABORTRETRYIGNORE, IDCLOSE, IDABORT, MB_ICONWARNING},
        {MB_ABORTRETRYIGNORE, IDCANCEL, IDIGNORE, MB_ICONWARNING},
        {MB_ABORTRETRYIGNORE, IDRETRY, IDRETRY, MB_ICONWARNING},
        {MB_OK | MB_ICONERROR, IDOK, IDOK, MB_ICONERROR},
        {MB_YESNO | MB_ICONINFORMATION, IDYES, IDYES, MB_ICONINFORMATION},
    };
    AppTestEnvironment env;
    auto app = env.MakeApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The answer has to be queued before the call, because DoMessageBox returns only once the
        // box has been answered.
        env.m_boxes.Answer(c.pressed);
        EXPECT_EQ(app->DoMessageBox(CString(u"Question?"), c.type, 4000), c.result);
        EXPECT_EQ(env.m_boxes.GetShown().back().type & MB_ICONMASK, c.icon);
        EXPECT_EQ(env.m_boxes.GetShown().back().stringId, 4000u);
    }
    // Abort and Ignore are not buttons of the box: Close and Cancel stand for them.
    env.m_boxes.Answer(IDABORT);
    EXPECT_THROW(app->DoMessageBox(CString(u"Again?"), MB_ABORTRETRYIGNORE, 0), std::logic_error);
    // The last call left by an exception and the earlier ones returned normally with prompt id
    // 4000; zero here shows that no context stays behind.
    EXPECT_EQ(app->m_dwPromptContext, 0u) << "the help context is restored";
}

TEST(ShutdownTest, ExitRunsEveryStepInOrderAndWritesTheSettingsOnce)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    EXPECT_TRUE(app->AreSettingsLoaded());
    app->SetDownloadedUpdateFile(CString(u"/tmp/update-file.bin"));
    app->SaveSettings();
    // Nothing changed since the first save, so the second one must not raise the count.
    app->SaveSettings();
    EXPECT_EQ(app->GetSettingsSaveCount(), 1);
    // A backup still on disk at exit.
    VCAutoSave autoSave;
    autoSave.SetBackupFolder(CString(env.m_dir.File(QStringLiteral("backups"))));
    const QString backup = autoSave.GetBackupName().ToQString();
    // An empty file is enough, since the check after exit only asks whether it still exists.
    QFile file(backup);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    app->ExitInstance();
    EXPECT_FALSE(QFile::exists(backup)) << "no backup survives a normal exit";
    // The list becomes 1 to 14, so the comparison fails on a missing, repeated or misplaced exit
    // step.
    std::vector<int> order(14);
    std::iota(order.begin(), order.end(), 1);
    EXPECT_EQ(app->GetExitSteps(), order);
    EXPECT_EQ(app->GetSettingsSaveCount(), 1) << "exit after a save writes nothing again";
    // The update is never run; the user is told where it is.
    ASSERT_EQ(env.m_boxes.GetShownIds(), std::vector<UINT>{1310});
    EXPECT_TRUE(env.m_boxes.GetShown().front().text.ToQString().contains(QStringLiteral("/tmp/update-file.bin")));
}

TEST(ShutdownTest, AThrowingCommandShowsOneMessageAndTheProgramGoesOn)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    int later = 0;
    // The three handlers cover a framework exception, a standard exception and a normal return.
    // The first is reported by a numbered string, the second by its own what() text.
    frame->GetMessageMap().OnCommand(40001, [] { throw CArchiveException(CArchiveException::badIndex); });
    frame->GetMessageMap().OnCommand(40002, [] { throw std::runtime_error("out of paper"); });
    frame->GetMessageMap().OnCommand(40003, [&] { ++later; });

    VUICommandBars::DispatchCommand(*frame, 40001);
    ASSERT_EQ(env.m_boxes.GetShownIds(), std::vector<UINT>{61704});
    VUICommandBars::DispatchCommand(*frame, 40002);
    ASSERT_EQ(env.m_boxes.GetShown().size(), 2u);
    EXPECT_EQ(env.m_boxes.GetShown()[1].text, CString(u"out of paper"));
    EXPECT_EQ(env.m_boxes.GetShown()[1].type & MB_ICONMASK, MB_ICONERROR);
    VUICommandBars::DispatchCommand(*frame, 40003);
    EXPECT_EQ(later, 1);
    // The count is still 2, so a command that succeeds after two failures adds no box.
    EXPECT_EQ(env.m_boxes.GetShown().size(), 2u);
    app->ExitInstance();
}

TEST(ShutdownTest, TheSplashFirstKeyOrClickClosesItAndIsSwallowed)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    QWidget target;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::MouseButtonPress}) {
        // Closing the splash by input also disables it, so the second round would show nothing
        // without this call.
        SplashWnd::SetEnabled(true);
        SplashWnd::Show(nullptr);
        ASSERT_NE(SplashWnd::GetSplash(), nullptr);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // Both events are built in each round and the loop's type picks the one to send.
        QEvent* event = type == QEvent::KeyPress ? static_cast<QEvent*>(&key) : &click;
        QEvent move(QEvent::MouseMove);
        EXPECT_FALSE(app->PreTranslateMessage(&target, &move)) << "other input passes";
        EXPECT_TRUE(app->PreTranslateMessage(&target, event));
        EXPECT_EQ(SplashWnd::GetSplash(), nullptr);
        EXPECT_FALSE(SplashWnd::IsEnabled());
        // The same event is sent again: with the splash gone it must reach its target.
        EXPECT_FALSE(app->PreTranslateMessage(&target, event)) << "only the first is swallowed";
        SplashWnd::Show(nullptr);
        EXPECT_EQ(SplashWnd::GetSplash(), nullptr) << "no second splash in the run";
    }
}

TEST(ShutdownTest, HelpWithoutAHelpFileSaysSo)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    // The path lies in the test's own folder and no file is created there.
    app->m_pszHelpFilePath = CString(env.m_dir.File(QStringLiteral("missing.chm")));
    app->WinHelpInternal(0, 1);
    EXPECT_EQ(env.m_boxes.GetShownIds(), std::vector<UINT>{61703});
}

TEST(ShutdownTest, HelpOpensTheHelpFileOnTheDesktop)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    const QString file = env.m_dir.File(QStringLiteral("help.html"));
    QFile help(file);
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    app->m_pszHelpFilePath = CString(file);
    // Must exist before the help call: it takes the desktop's place and records each request, so
    // no real viewer opens.
    ScriptedDesktop desktop;
    app->WinHelpInternal(0, 1);
    ASSERT_EQ(desktop.GetCalls().size(), 1u);
    EXPECT_EQ(desktop.GetCalls()[0].url, QUrl::fromLocalFile(file));
    EXPECT_TRUE(env.m_boxes.GetShownIds().empty());
    // The desktop could not show it: the program says so.
    desktop.SetAnswer(false);
    app->WinHelpInternal(0, 1);
    EXPECT_EQ(env.m_boxes.GetShownIds(), std::vector<UINT>{61703});
}

TEST(ShutdownTest, TheSplashGoesOnceTheMainWindowExists)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    SplashWnd::SetEnabled(true);
    SplashWnd::Show(nullptr);
    ASSERT_NE(SplashWnd::GetSplash(), nullptr);
    QWidget main;
    app->SetMainWnd(&main);
    // The splash goes while events are processed, not necessarily inside SetMainWnd. The loop
    // leaves as soon as it is gone, and after five seconds at the latest.
    QDeadlineTimer deadline(5000);
    while (SplashWnd::GetSplash() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(SplashWnd::GetSplash(), nullptr);
    // The widget is a local that dies before the application does, so the application must drop
    // its pointer first.
    app->SetMainWnd(nullptr);
}

TEST(ShutdownTest, TheAboutBoxShowsTheVersionCentredOnTheMainWindowsScreen)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    ScriptedDialogs dialogs;
    QRect shown;
    // The geometry is copied while the dialog is open, because the window may be gone once the
    // command returns.
    dialogs.AnswerOK([&](QWidget& window) { shown = window.geometry(); });
    VUICommandBars::DispatchCommand(*app->GetMainFrame(), 57664);
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    EXPECT_EQ(shown.size(), QSize(AboutDlg::kWidth, AboutDlg::kHeight));
    const QRect screen = app->GetMainFrame()->screen()->availableGeometry();
    // Allows for rounding when halving sizes: one pixel off in both directions adds up to 2 and
    // passes, two and one add up to 3 and fail.
    EXPECT_LE((shown.center() - screen.center()).manhattanLength(), 2);
    EXPECT_TRUE(AboutDlg::VersionLine().startsWith(QStringLiteral("Tessary "))) << AboutDlg::VersionLine().toStdString();
    app->ExitInstance();
}
