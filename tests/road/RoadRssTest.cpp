// The road through the site's feeds as a user meets them: a feed with an
// article made in the RSS Feed Manager, a subscribe button placed on the
// page, the site saved and opened again, then published: the feed's file
// stands in the output folder, reads as a feed, and the page links it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "support/TempDir.h"

using road::Bytes;
using road::ExitDiscardingChanges;
using road::OpenSite;
using road::PublishInto;
using road::SettledView;
using road::WriteRoadSiteIn;

namespace {

constexpr unsigned kFeedManager = 35260;
constexpr unsigned kSubscribeButton = 35223;
constexpr unsigned kAddFeed = 26524;
constexpr unsigned kAddItem = 26523;
constexpr unsigned kFeedList = 26543;
constexpr unsigned kOk = 1;

// Insert > Web Object and the item of the command; the dialog's window
// once it shows, its controls' places grabbed.
QString OpenFromWebObjects(RoadProgram& program, const QString& window, unsigned command, const QString& title)
{
    if (!program.Keys(window, {QStringLiteral("alt+i"), QStringLiteral("w")}))
        return {};
    SettledView(program);
    const QRect item = program.ButtonRect(command);
    EXPECT_FALSE(item.isEmpty()) << "Insert > Web Object lists " << command;
    if (item.isEmpty() || !program.Click(item.center()))
        return {};
    const QString dialog = program.WaitForWindow(title, 20000);
    program.Settle(800);
    program.GrabView();
    return dialog;
}

// The feed as a feed reader reads it: the channel's and the items' titles.
QString ReadFeedTitles(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, feedparser\n"
                                 "d = feedparser.parse(sys.argv[1])\n"
                                 "print('bozo' if d.bozo else 'ok', d.feed.get('title', ''), "
                                 "'|'.join(e.get('title', '') for e in d.entries))\n"),
                  path});
    if (!python.waitForFinished(30000))
        return {};
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(RoadRss, AFeedMadeInTheManagerIsPublishedAndThePagesButtonLinksIt)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = WriteRoadSiteIn(dir);
    ASSERT_FALSE(site.isEmpty());
    {
        RoadProgram program(display, dir.File(QStringLiteral("home")));
        const QString window = OpenSite(program, site, QStringLiteral("road"));
        ASSERT_FALSE(window.isEmpty());

        // A feed and an article, OK.
        const QString manager =
            OpenFromWebObjects(program, window, kFeedManager, QStringLiteral("^RSS Feed Manager$"));
        ASSERT_FALSE(manager.isEmpty()) << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.ClickControl(kAddFeed)) << "the manager shows Add RSS Feed";
        program.GrabView();
        ASSERT_TRUE(program.ClickControl(kAddItem)) << "the manager shows Add Article";
        program.GrabView();
        ASSERT_TRUE(program.ClickControl(kOk)) << "the manager shows OK";
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^RSS Feed Manager$")));

        // A subscribe button for it, placed with a click on the page.
        const QString chooser = OpenFromWebObjects(program, window, kSubscribeButton, QStringLiteral("^RSS Feed$"));
        ASSERT_FALSE(chooser.isEmpty()) << program.VisibleWindows().toStdString();
        const QRect list = program.ControlRect(kFeedList);
        ASSERT_FALSE(list.isEmpty()) << "the dialog lists the site's feeds";
        ASSERT_TRUE(program.Click(list.topLeft() + QPoint(30, 8)));
        program.GrabView();
        ASSERT_TRUE(program.ClickControl(kOk)) << "OK is enabled";
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^RSS Feed$")));
        SettledView(program);
        ASSERT_TRUE(program.ClickInView(QPoint(road::kRulers + 420, road::kRulers + 60)));
        SettledView(program);

        // Exit, and Yes to saving the changes.
        const QByteArray before = Bytes(site);
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
        const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"));
        ASSERT_FALSE(question.isEmpty()) << "Exit asks about the unsaved changes";
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")}));
        ASSERT_TRUE(program.WaitForExit(60000)) << program.GetErrors().toStdString();
        EXPECT_EQ(program.GetExitCode(), 0);
        ASSERT_NE(Bytes(site), before) << "Yes saved the site";
    }

    // Opened again and published.
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    const QString window = OpenSite(program, site, QStringLiteral("road"));
    ASSERT_FALSE(window.isEmpty());
    const QString folder = dir.File(QStringLiteral("published"));
    PublishInto(program, window, folder);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString feed = QDir(folder).filePath(QStringLiteral("rss_1.xml"));
    ASSERT_TRUE(QFile::exists(feed)) << QDir(folder).entryList().join(u' ').toStdString();
    EXPECT_EQ(QStringLiteral("ok New RSS Feed New Article"), ReadFeedTitles(feed));
    bool linked = false;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files))
        if (QString::fromUtf8(Bytes(QDir(folder).filePath(name))).contains(QStringLiteral("href=\"rss_1.xml\"")))
            linked = true;
    EXPECT_TRUE(linked) << "a published page links the feed through its button";
    ExitDiscardingChanges(program, window);
}
