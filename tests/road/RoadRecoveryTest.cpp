// The road through a crash: a site edited and auto-saved, the program
// killed outright, started again with the edit back and still unsaved; once
// saved, the next start brings nothing back.
#include <gtest/gtest.h>

#include <csignal>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "platform/common/VCRegistry.h"
#include "support/TempDir.h"

namespace {

// The road site's table head row is yellow.
constexpr QRgb kHeadRow = qRgb(0xFF, 0xE0, 0x40);

int PixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return count;
}

QPoint FirstPixelOf(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return QPoint(x + 4, y + 4);
    return {};
}

// The auto-save backups under the home's state folder.
QStringList Backups(const QString& home)
{
    QStringList found;
    QDirIterator files(QDir(home).filePath(QStringLiteral("XDG_STATE_HOME")), QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).fileName().startsWith(QStringLiteral("Backup-")))
            found << path;
    }
    return found;
}

// Backups every two seconds, as the user's settings say.
bool SetQuickAutoSave(const QString& home)
{
    const QString path = QDir(home).filePath(QStringLiteral("XDG_CONFIG_HOME/tessary/registry.txt"));
    QDir().mkpath(QFileInfo(path).path());
    VCRegistry user(0);
    return user.Open(path) && user.Set(CString(u"Attributes"), CString(u"AutoSave Interval"), 2000);
}

// SIGKILL to the program that owns the window, as a crash would end it; its
// pid, 0 when it could not be sent.
pid_t KillOwner(const RoadDisplay& display, const QString& window)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.GetName());
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), window});
    if (!xdotool.waitForFinished(20000) || xdotool.exitCode() != 0)
        return 0;
    const pid_t pid = pid_t(QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed().toInt());
    return pid > 0 && ::kill(pid, SIGKILL) == 0 ? pid : 0;
}

} // namespace

TEST(Road, AKilledProgramBringsBackTheAutoSavedEditOnceAndUnsaved)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString home = dir.File(QStringLiteral("home"));
    const QString saved = dir.File(QStringLiteral("recovered.tsy"));

    QImage edited;
    {
        RoadProgram program(display, home);
        ASSERT_TRUE(SetQuickAutoSave(home));
        const QString window = road::OpenRoadSite(program, dir);
        ASSERT_FALSE(window.isEmpty());
        const QImage opened = road::SettledView(program);
        ASSERT_GT(PixelsOf(opened, kHeadRow), 100) << "the first page shows the table";
        // The table clicked and deleted: the site has unsaved work.
        ASSERT_TRUE(program.ClickInView(FirstPixelOf(opened, kHeadRow)));
        road::SettledView(program);
        // Out of the cells, the table itself is what Delete takes.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
        road::SettledView(program);
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Delete")}));
        edited = road::SettledView(program);
        ASSERT_EQ(PixelsOf(edited, kHeadRow), 0) << "Delete takes the table away";
        ASSERT_FALSE(program.WaitForWindow(QStringLiteral(" \\* - ")).isEmpty()) << "the caption marks the change";
        QElapsedTimer waited;
        waited.start();
        while (Backups(home).isEmpty() && waited.elapsed() < 60000 * RoadProgram::TimeScale())
            program.Settle(500);
        ASSERT_FALSE(Backups(home).isEmpty()) << "the auto-save wrote a backup";
        const pid_t killed = KillOwner(display, window);
        ASSERT_GT(killed, 0);
        // A killed program has no normal exit to wait for: it is gone.
        program.WaitForExit(20000);
        ASSERT_NE(::kill(killed, 0), 0) << "SIGKILL ends the program";
    }
    ASSERT_FALSE(Backups(home).isEmpty()) << "a killed run leaves its backup";

    {
        RoadProgram program(display, home);
        ASSERT_TRUE(program.Start({}));
        const QString window = program.WaitForWindow(QStringLiteral(" \\* - "), RoadProgram::kStartMilliseconds);
        ASSERT_FALSE(window.isEmpty()) << "the next start opens the backup, marked modified\n"
                                       << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
        const QImage recovered = road::SettledView(program);
        EXPECT_EQ(PixelsOf(recovered, kHeadRow), 0) << "the table stays deleted";
        EXPECT_LT(road::ChangedPixels(road::PageArea(recovered), road::PageArea(edited)),
                  road::PageArea(edited).width() * 4)
            << "the page is as it was left";
        // Saved under a name of its own.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("a")}));
        const QString saveAs = program.WaitForWindow(QStringLiteral("^Save As$"));
        ASSERT_FALSE(saveAs.isEmpty()) << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Type(saveAs, saved));
        ASSERT_TRUE(program.Keys(saveAs, {QStringLiteral("Return")}));
        ASSERT_FALSE(program.WaitForWindow(QStringLiteral("recovered")).isEmpty()) << "the caption names the file";
        ASSERT_GT(QFileInfo(saved).size(), 0);
        road::ExitDiscardingChanges(program, window);
    }
    EXPECT_TRUE(Backups(home).isEmpty()) << "a normal exit leaves no backup";

    {
        RoadProgram program(display, home);
        ASSERT_TRUE(program.Start({}));
        // With nothing to bring back the start offers its wizard, as a first
        // start does.
        const QString wizard =
            program.WaitForWindow(QStringLiteral("^Startup Wizard$"), RoadProgram::kStartMilliseconds);
        ASSERT_FALSE(wizard.isEmpty()) << "nothing comes back a second time\n"
                                       << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
        EXPECT_FALSE(program.VisibleWindows().contains(QStringLiteral("recovered")));
        EXPECT_FALSE(program.VisibleWindows().contains(QStringLiteral(" * ")));
        EXPECT_TRUE(Backups(home).isEmpty());
        ASSERT_TRUE(program.Keys(wizard, {QStringLiteral("Escape")}));
        if (!program.WaitForExit(15000)) {
            const QString window = program.WaitForWindow(QStringLiteral("Tessary"));
            ASSERT_FALSE(window.isEmpty()) << program.VisibleWindows().toStdString();
            road::ExitDiscardingChanges(program, window);
        }
    }
}
