#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/ui/services/DesktopService.h"

// Nothing reaches the desktop under a script: each call is recorded with
// what it was given, and the newest script answers.
TEST(DesktopServiceTest, ScriptsRecordAndAnswerTheCallsTheNewestFirst)
{
    ScriptedDesktop outer;
    EXPECT_TRUE(DesktopService::OpenUrl(QUrl(QStringLiteral("https://example.org/site/index.html"))));
    {
        ScriptedDesktop inner(false);
        EXPECT_FALSE(DesktopService::StartDetached(QStringLiteral("/usr/bin/browser"),
                                                   {QStringLiteral("--new-window"), QStringLiteral("a b.html")}));
        ASSERT_EQ(inner.GetCalls().size(), 1u);
        EXPECT_EQ(inner.GetCalls()[0].program, QStringLiteral("/usr/bin/browser"));
        // The arguments stay a list: a space is no separator.
        EXPECT_EQ(inner.GetCalls()[0].arguments, (QStringList{QStringLiteral("--new-window"), QStringLiteral("a b.html")}));
    }
    EXPECT_TRUE(DesktopService::OpenUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/help.html"))));
    ASSERT_EQ(outer.GetCalls().size(), 2u);
    EXPECT_EQ(outer.GetCalls()[0].url, QUrl(QStringLiteral("https://example.org/site/index.html")));
    EXPECT_EQ(outer.GetCalls()[1].url.toLocalFile(), QStringLiteral("/tmp/help.html"));
    EXPECT_TRUE(outer.GetCalls()[1].program.isEmpty());
}

// A program started for real and watched: one that ends in failure at once
// (a browser that will not run) is reported after its start said yes; one
// that ends well, or one that cannot be started at all, is not.
TEST(DesktopServiceTest, AStartThatFailsAtOnceIsReportedAfterwards)
{
    const QString failing = QStandardPaths::findExecutable(QStringLiteral("false"));
    const QString succeeding = QStandardPaths::findExecutable(QStringLiteral("true"));
    ASSERT_FALSE(failing.isEmpty());
    ASSERT_FALSE(succeeding.isEmpty());
    struct Case
    {
        QString program;
        QStringList arguments;
        bool started;
        bool reported;
    };
    const Case cases[] = {
        {failing, {}, true, true},
        {succeeding, {}, true, false},
        {QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.3; exit 3")}, true, true},
        {QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("kill -TERM $$")}, true, true},
        {QStringLiteral("/nonexistent/browser"), {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.program + u' ' + c.arguments.join(u' ')).toStdString());
        int reports = 0;
        EXPECT_EQ(DesktopService::StartDetached(c.program, c.arguments, [&reports] { ++reports; }), c.started);
        // Long enough for each to have ended and been seen.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1500 && reports == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(reports, c.reported ? 1 : 0);
    }
}

// The desktop's opener is watched the same way: with no browser that can
// run, the address opens nothing and that is reported.
TEST(DesktopServiceTest, TheDesktopsOpenerThatFindsNoBrowserIsReported)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        GTEST_SKIP() << "no desktop opener here";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile page(dir.filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html></html>");
    page.close();
    // No display, no desktop, and a browser list of one that always fails.
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    const QByteArray browser = qgetenv("BROWSER");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_CURRENT_DESKTOP");
    qputenv("BROWSER", "false");
    int reports = 0;
    const bool started = DesktopService::OpenUrl(QUrl::fromLocalFile(page.fileName()), [&reports] { ++reports; });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000 && reports == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("DISPLAY", display);
    restore("WAYLAND_DISPLAY", wayland);
    restore("XDG_CURRENT_DESKTOP", desktop);
    restore("BROWSER", browser);
    EXPECT_TRUE(started);
    EXPECT_EQ(reports, 1);
}
