#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "support/TempDir.h"

namespace {

// Saves the grab beside the test's output when a step fails, so that what
// the program showed can be looked at.
void Keep(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("TESSARY_ROAD_KEEP");
    if (!folder.isEmpty() && !image.isNull())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The view once it has stopped changing: pictures are drawn sharper as
// their finer levels arrive from the background.
QImage SettledView(RoadProgram& program)
{
    QImage last = program.GrabView();
    for (int i = 0; i < 20 && !last.isNull(); ++i) {
        const QImage next = program.GrabView();
        if (next == last)
            break;
        last = next;
    }
    return last.convertToFormat(QImage::Format_RGB32);
}

// Pixels dark enough to be text.
int DarkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
    return dark;
}

} // namespace

// A user's road through the program as `make run` starts it: open a site
// named on the command line, Save As through the file dialog, Exit, start
// again, open it through File > Open, see the same page, make a second
// site, Exit.
TEST(Road, OpenSaveReopenPublishAndNew)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/road.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteRoadSite(fixture));
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        QFile::copy(fixture, QDir(keep).filePath(QStringLiteral("road.tsy")));
    const QString home = dir.File(QStringLiteral("home"));
    const QString savedFolder = dir.File(QStringLiteral("saved"));
    QDir().mkpath(savedFolder);
    const QString saved = QDir(savedFolder).filePath(QStringLiteral("mysite.tsy"));

    QImage before;
    {
        RoadProgram program(display, home);
        ASSERT_TRUE(program.Start({fixture}));
        const QString window = program.WaitForWindow(QStringLiteral("road"));
        ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
        Keep(program.GrabView(), QStringLiteral("1-opened"));

        // File > Save As, the path typed into the dialog.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("a")}));
        const QString saveAs = program.WaitForWindow(QStringLiteral("^Save As$"));
        ASSERT_FALSE(saveAs.isEmpty()) << "File > Save As shows the file dialog";
        ASSERT_TRUE(program.Type(saveAs, saved));
        ASSERT_TRUE(program.Keys(saveAs, {QStringLiteral("Return")}));
        ASSERT_FALSE(program.WaitForWindow(QStringLiteral("mysite")).isEmpty()) << "the window names the saved file";
        ASSERT_GT(QFileInfo(saved).size(), 0);
        before = SettledView(program);
        ASSERT_FALSE(before.isNull());
        Keep(before, QStringLiteral("2-saved"));

        // Exit: nothing is left unsaved, so nothing is asked.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
        ASSERT_TRUE(program.WaitForExit(30000)) << program.GetErrors().toStdString();
        EXPECT_EQ(program.GetExitCode(), 0);
    }
    {
        // A start with nothing named opens a new site. File > Close closes
        // it, and File > Open takes the saved one through the dialog into a
        // window of its own, as the first start did.
        RoadProgram program(display, home);
        ASSERT_TRUE(program.Start({}));
        const QString window = program.WaitForWindow(QStringLiteral("^Site1 - "));
        ASSERT_FALSE(window.isEmpty()) << "a new site is open" << program.GetErrors().toStdString();
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("c")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site1 - "))) << "File > Close closes it";
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+o")}));
        const QString open = program.WaitForWindow(QStringLiteral("^Open$"));
        ASSERT_FALSE(open.isEmpty()) << "File > Open shows the file dialog";
        ASSERT_TRUE(program.Type(open, saved));
        ASSERT_TRUE(program.Keys(open, {QStringLiteral("Return")}));
        ASSERT_FALSE(program.WaitForWindow(QStringLiteral("mysite")).isEmpty()) << program.GetErrors().toStdString();
        const QImage reopened = SettledView(program);
        Keep(reopened, QStringLiteral("3-reopened"));
        ASSERT_EQ(reopened.size(), before.size());
        EXPECT_TRUE(reopened == before) << "the reopened page draws as it did before the save";

        // Page Down twice: the third page, whose line of text stands alone.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Next")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Next")}));
        const QImage third = SettledView(program);
        Keep(third, QStringLiteral("4-third-page"));
        EXPECT_LT(DarkPixels(third) * 4, DarkPixels(reopened)) << "Page Down shows the third page";
        EXPECT_GT(DarkPixels(third), 100) << "with its line of text";

        // New with a site open: a second site window.
        // File > New with a site open: a second site, whose name the window shows.
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("n")}));
        ASSERT_FALSE(program.WaitForWindow(QStringLiteral("^Site[0-9]+ - ")).isEmpty()) << "New opens a second site";

        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
        ASSERT_TRUE(program.WaitForExit(30000)) << program.GetErrors().toStdString();
        EXPECT_EQ(program.GetExitCode(), 0);
    }
}
