#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "document/MultiDocTemplate.h"
#include "platform/mfc/CDocument.h"
#include "platform/ui/CMDIChildWnd.h"

// A second start, in a process of its own, hands its file to the running
// program, which opens it; a folder handed over opens nothing.
TEST(HandOverTest, TheRunningProgramOpensTheFileASecondStartNames)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    ASSERT_EQ(app->GetDocTemplate()->GetDocuments().size(), 1u);
    const QString file = env.m_dir.File(QStringLiteral("handed.tsy"));
    // An empty file becomes a new site bound to it.
    QFile(file).open(QIODevice::WriteOnly);

    const auto secondStart = [&](const QString& path) {
        QProcess second;
        second.start(QStringLiteral(TESSARY_SINGLE_INSTANCE_CHILD), {env.m_dir.File(QStringLiteral("run")), path});
        // The first instance answers from its own loop while the second waits.
        QDeadlineTimer deadline(20000);
        while (second.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            second.waitForFinished(10);
        }
        return second.exitCode();
    };

    EXPECT_EQ(secondStart(env.m_dir.Path()), 3);
    EXPECT_EQ(secondStart(file), 3);
    QDeadlineTimer deadline(10000);
    while (app->GetDocTemplate()->GetDocuments().size() < 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(app->GetDocTemplate()->GetDocuments().size(), 2u) << "only the file was opened";
    EXPECT_EQ(app->GetDocTemplate()->GetDocuments().back()->GetPathName().ToQString(), file);
    EXPECT_EQ(app->GetMainFrame()->GetChildFrames().size(), 2u);
    app->ExitInstance();
}
