/*
 * Checks how command line arguments become a shell command with its flags, and how the application
 * loop hands out idle steps. The parsing test runs a table of argument lists through one helper
 * and compares each resulting field. The loop tests run a real event loop, ended by a quit timer,
 * with applications that record their OnIdle calls. They depend on timer order: whatever a test
 * waits for must fire before its quit timer.
 */
#include <gtest/gtest.h>

#include "support/ParseArguments.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "platform/mfc/CCommandLineInfo.h"
#include "platform/mfc/CWinApp.h"

namespace {

CCommandLineInfo Parse(const QStringList& arguments)
{
    return ParseArguments<CCommandLineInfo>(arguments);
}

} // namespace

TEST(CCommandLineInfoTest, ShellCommandsAndFlags)
{
    struct Case
    {
        QStringList arguments;
        CCommandLineInfo::ShellCommand command;
        bool embedded;
        bool automated;
        bool splash;
        QString file;
    };
    // Switches may start with a slash or a dash and ignore case. A path such as /tmp/a.tsy also
    // starts with a slash, yet it must be taken as a file. A file name alone turns FileNew into
    // FileOpen, -p makes it FilePrint, and an unknown switch changes nothing. The splash screen
    // goes away only in the embedded and automated rows.
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, false, false, true, {}},
        {{QStringLiteral("/tmp/a.tsy")}, CCommandLineInfo::FileOpen, false, false, true, QStringLiteral("/tmp/a.tsy")},
        {{QStringLiteral("-p"), QStringLiteral("a.tsy")}, CCommandLineInfo::FilePrint, false, false, true, QStringLiteral("a.tsy")},
        {{QStringLiteral("/EMBEDDING")}, CCommandLineInfo::FileNew, true, false, false, {}},
        {{QStringLiteral("-Automation")}, CCommandLineInfo::FileNew, false, true, false, {}},
        {{QStringLiteral("/Regserver")}, CCommandLineInfo::AppRegister, false, false, true, {}},
        {{QStringLiteral("/Unregister")}, CCommandLineInfo::AppUnregister, false, false, true, {}},
        {{QStringLiteral("/unknown"), QStringLiteral("b")}, CCommandLineInfo::FileOpen, false, false, true, QStringLiteral("b")},
    };
    for (const Case& c : cases) {
        const CCommandLineInfo info = Parse(c.arguments);
        // Names the arguments in a failure message, since every row shares the same expectations.
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_EQ(info.m_bRunEmbedded, c.embedded);
        EXPECT_EQ(info.m_bRunAutomated, c.automated);
        EXPECT_EQ(info.m_bShowSplash, c.splash);
        EXPECT_EQ(info.m_strFileName.ToQString(), c.file);
    }
}

namespace {

// Records the idle calls and every event it sees.
class IdleApp : public CWinApp
{
public:
    std::vector<long> m_counts;
    int m_nEvents = 0;
    // Returning true asks for another step: counts 0 and 1 do, and count 2 ends the round.
    BOOL OnIdle(long count) override
    {
        m_counts.push_back(count);
        return count < 2;
    }
    // Returning false lets the event go on to its receiver; true would keep it, and the quit timer
    // might never run.
    bool PreTranslateMessage(QObject*, QEvent*) override
    {
        ++m_nEvents;
        return false;
    }
};

// Its first idle step waits in a loop of its own, as a page being rendered
// for a preview does.
class WaitingIdleApp : public CWinApp
{
public:
    int m_nSteps = 0;
    int m_nDepth = 0;
    int m_nDeepest = 0;
    // The depth goes up on entry and down on exit, so a step started inside another one would
    // raise m_nDeepest to 2.
    BOOL OnIdle(long count) override
    {
        ++m_nSteps;
        ++m_nDepth;
        m_nDeepest = std::max(m_nDeepest, m_nDepth);
        // Each round starts at count 0, so the check on m_nSteps keeps later rounds from waiting
        // again.
        if (count == 0 && m_nSteps == 1) {
            QEventLoop loop;
            QTimer::singleShot(60, &loop, &QEventLoop::quit);
            loop.exec();
        }
        --m_nDepth;
        return count < 1;
    }
};

} // namespace

TEST(CWinAppTest, AStepWaitingInALoopOfItsOwnIsNotSteppedIntoAgain)
{
    WaitingIdleApp app;
    // 150 ms leaves time for the inner 60 ms wait to finish and for idle steps after it.
    QTimer::singleShot(150, [] { QCoreApplication::quit(); });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.m_nDeepest, 1);
    // The timer that ended the step's loop asks for a fresh round after it.
    EXPECT_GE(app.m_nSteps, 2);
}

TEST(CWinAppTest, IdleRunsWhileTheLoopWaitsAndStartsAgainAfterATimer)
{
    IdleApp app;
    // This timer does nothing but wake the loop, which begins the second round of idle steps
    // before the quit at 120 ms.
    QTimer::singleShot(30, [] {});
    QTimer::singleShot(120, [] { QCoreApplication::quit(); });
    EXPECT_EQ(app.Run(), 0);
    // Two rounds of three steps make six; other events may start further rounds, so more are
    // allowed.
    ASSERT_GE(app.m_counts.size(), 6u);
    // Each round counts 0, 1, 2 and stops until the next timer.
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(app.m_counts[i], static_cast<long>(i % 3)) << i;
    EXPECT_GT(app.m_nEvents, 0);
}
