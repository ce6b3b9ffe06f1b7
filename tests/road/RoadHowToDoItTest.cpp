// "Do it for me" as a user meets it: the How To tab shows the how-to site
// (served from 127.0.0.1, named by an installation of the program's own),
// a click on its page runs a script that draws a star on the open page,
// and Ctrl+Z takes it away; a click in a frame from another site inside
// that page reaches nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "RoadDriver.h"
#include "support/TempDir.h"
#include "support/web/ServedFolder.h"

using road::ChangedPixels;
using road::Keep;
using road::OpenSite;
using road::PageArea;
using road::SettledView;
using road::WriteRoadSiteIn;

namespace {

constexpr unsigned kHowToHome = 31335;

bool WriteFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The built program in a folder of its own beside a copy of its shared
// files, whose installation registry names the how-to home given; its
// path, empty when it could not be made.
QString InstallWithHowToHome(TempDir& dir, const QString& home)
{
    const QFileInfo built(QStringLiteral(TESSARY_PROGRAM));
    const QDir shared(built.absolutePath() + QStringLiteral("/../share/tessary"));
    const QString root = dir.File(QStringLiteral("install"));
    const QString program = root + QStringLiteral("/src/tessary");
    QDir().mkpath(root + QStringLiteral("/src"));
    QDir().mkpath(root + QStringLiteral("/share/tessary"));
    if (!QFile::copy(built.absoluteFilePath(), program))
        return {};
    QFile::setPermissions(program, QFile::permissions(built.absoluteFilePath()));
    for (const QFileInfo& entry : shared.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = root + QStringLiteral("/share/tessary/") + entry.fileName();
        if (entry.fileName() != QLatin1String("registry.txt") && !QFile::link(entry.absoluteFilePath(), target))
            return {};
    }
    QFile registry(shared.filePath(QStringLiteral("registry.txt")));
    if (!registry.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = registry.readAll();
    const QByteArray was = "string 9:HowtoPath 16:howto/index.html";
    if (!text.contains(was))
        return {};
    text.replace(was, "string 9:HowtoPath " + QByteArray::number(home.toUtf8().size()) + ":" + home.toUtf8());
    return WriteFile(root + QStringLiteral("/share/tessary/registry.txt"), text) ? program : QString();
}

// The page the How To tab shows, inside the tab's own area below its
// buttons.
QPoint HowToPagePoint(RoadProgram& program, int below)
{
    program.GrabView();
    const QRect home = program.ControlRect(kHowToHome, QStringLiteral("CHowtoPropertiesDlg"));
    EXPECT_FALSE(home.isEmpty()) << "How To is in front in the left field";
    return home.isEmpty() ? QPoint() : QPoint(home.left() + 60, home.bottom() + below);
}

} // namespace

TEST(RoadHowToDoIt, TheHowToPageDrawsAStarAndAFrameFromElsewhereCannot)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    // The how-to page: a click on its upper part asks for a star; below it
    // a frame from another site tries the same, on its own object and on
    // its parent's.
    const QString howto = dir.File(QStringLiteral("howto"));
    const QString other = dir.File(QStringLiteral("other"));
    FolderServer otherSite(other);
    ASSERT_TRUE(WriteFile(other + QStringLiteral("/frame.html"),
                          "<html><body style='margin:0;height:100%;background:#c0ffc0' onclick=\""
                          "try { window.external.DoIt('INSERT QUICKSHAPE STAR'); } catch (e) {}"
                          "try { parent.external.DoIt('INSERT QUICKSHAPE STAR'); } catch (e) {}\">"
                          "frame</body></html>"));
    ASSERT_TRUE(WriteFile(howto + QStringLiteral("/index.html"),
                          "<html><body style='margin:0'>"
                          "<div style='height:120px;background:#c0c0ff' onclick=\""
                          "window.external.DoIt('INSERT QUICKSHAPE STAR')\">Do it for me</div>"
                          "<iframe style='display:block;border:0;width:200px;height:120px' src='" +
                              otherSite.Url(QStringLiteral("frame.html")).toUtf8() +
                              "'></iframe></body></html>"));
    FolderServer howtoSite(howto);
    const QString program = InstallWithHowToHome(dir, howtoSite.Url(QStringLiteral("index.html")));
    ASSERT_FALSE(program.isEmpty()) << "the program's own installation";
    const QString site = WriteRoadSiteIn(dir);
    ASSERT_FALSE(site.isEmpty());

    RoadProgram road(display, dir.File(QStringLiteral("home")));
    road.SetProgram(program);
    const QString window = OpenSite(road, site, QStringLiteral("road"));
    ASSERT_FALSE(window.isEmpty());
    // The page loads from the site once the tab shows.
    road.Settle(3000);
    const QImage before = PageArea(SettledView(road));
    Keep(before, QStringLiteral("doit-0-before"));

    // The frame reaches nothing.
    const QPoint frame = HowToPagePoint(road, 8 + 120 + 60);
    ASSERT_FALSE(frame.isNull());
    ASSERT_TRUE(road.Click(frame));
    road.Settle(2000);
    const QImage afterFrame = PageArea(SettledView(road));
    Keep(afterFrame, QStringLiteral("doit-1-frame-clicked"));
    EXPECT_LT(ChangedPixels(afterFrame, before), 50) << "a frame from another site draws nothing";

    // The page itself draws the star, which Ctrl+Z takes away.
    ASSERT_TRUE(road.Click(HowToPagePoint(road, 8 + 60)));
    road.Settle(2000);
    const QImage drawn = PageArea(SettledView(road));
    Keep(drawn, QStringLiteral("doit-2-star"));
    EXPECT_GT(ChangedPixels(drawn, before), 500) << "the How To page's script put a star, selected, on the page";
    // The keys go to the program, not to the page that has the focus.
    ASSERT_TRUE(road.ClickInView(QPoint(road::kRulers + 4, road::kRulers + 4)));
    road.Settle();
    ASSERT_TRUE(road.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = PageArea(SettledView(road));
    Keep(undone, QStringLiteral("doit-3-undone"));
    EXPECT_LT(ChangedPixels(undone, before), 50) << "Ctrl+Z takes the star away";
    road::ExitDiscardingChanges(road, window);
}
