// The Media Bar on the road: shown in the studio's bottom field, a new
// album made with New Album, a photo added to it through Add Image and the
// real file dialog, its thumbnail in the strip and dragged onto the page,
// where the photo is placed; after quitting and starting again the album
// and its photo are still there, and the frame's menu hides and shows the
// bar.
#include <gtest/gtest.h>

#include <QImage>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "support/TempDir.h"

using road::ChoosePictureFile;
using road::WriteRoadSiteIn;

namespace {

const QString kBar = QStringLiteral("CMediaBar");

// Pixels of the strip close to the photo's red.
int RedPixels(const QImage& image)
{
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 180 && qGreen(pixel) < 80 && qBlue(pixel) < 80)
                ++red;
        }
    return red;
}

// The middle of the red pixels, in the image's coordinates; (-1, -1)
// without any.
QPoint RedCentre(const QImage& image)
{
    qint64 x = 0;
    qint64 y = 0;
    qint64 count = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column) {
            const QRgb pixel = image.pixel(column, row);
            if (qRed(pixel) > 180 && qGreen(pixel) < 80 && qBlue(pixel) < 80) {
                x += column;
                y += row;
                ++count;
            }
        }
    return count ? QPoint(int(x / count), int(y / count)) : QPoint(-1, -1);
}

// The Media Bar's tab brought to the front of the bottom field, where the
// Quick Builder stands in front at first; its strip then.
QRect ShownStrip(RoadProgram& program)
{
    program.GrabView();
    QRect strip = program.ControlRect(31166, kBar);
    if (!strip.isEmpty())
        return strip;
    const QRect tab = program.ButtonRect(38013);
    if (tab.isEmpty() || !program.Click(tab.center()))
        return {};
    program.Settle(300);
    program.GrabView();
    return program.ControlRect(31166, kBar);
}

// The strip's red once the album cache has made the thumbnail on its thread.
int RedInStrip(RoadProgram& program)
{
    int red = 0;
    for (int tries = 0; tries < 20 && red < 200; ++tries) {
        program.Settle(300);
        const QRect strip = ShownStrip(program);
        if (!strip.isEmpty())
            red = RedPixels(ScreenPart(program, strip));
    }
    return red;
}

} // namespace

TEST(RoadMediaBar, AnAlbumMadeWithNewAlbumKeepsItsPhotoAcrossARestart)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = WriteRoadSiteIn(dir);
    const QString home = dir.File(QStringLiteral("home"));
    const QString photo = dir.File(QStringLiteral("harbour.jpg"));
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(qRgb(220, 20, 20));
    ASSERT_TRUE(image.save(photo, "JPEG", 90));

    RunOnTheHomeAndExit(display, home, fixture, [&](RoadProgram& program) {
        ASSERT_FALSE(program.WaitForWindow(QStringLiteral("road")).isEmpty());
        QRect strip;
        for (int tries = 0; tries < 20 && strip.isEmpty(); ++tries) {
            road::SettledView(program);
            strip = ShownStrip(program);
        }
        ASSERT_FALSE(strip.isEmpty()) << "the studio's bottom field shows the Media Bar behind its tab";
        EXPECT_EQ(RedPixels(ScreenPart(program, strip)), 0);

        ASSERT_TRUE(program.ClickControl(31173, kBar)) << "New Album";
        const QString dialog = program.WaitForWindow(QStringLiteral("^New Album$"));
        ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("ctrl+a")}));
        ASSERT_TRUE(program.Type(dialog, QStringLiteral("Harbour Trip")));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^New Album$"))) << "OK makes the album";

        program.GrabView();
        ASSERT_TRUE(program.ClickControl(31127, kBar)) << "Add Image";
        ChoosePictureFile(program, photo, "Add Image asks for pictures");
        ASSERT_GE(RedInStrip(program), 200) << "the photo's thumbnail shows in the strip";

        // The thumbnail dragged onto the page view places the photo there.
        program.GrabView();
        const QRect view = program.ViewRect();
        ASSERT_FALSE(view.isEmpty());
        const int redBefore = RedPixels(ScreenPart(program, view));
        const QRect shown = program.ControlRect(31166, kBar);
        const QPoint thumbnail = RedCentre(ScreenPart(program, shown));
        ASSERT_NE(thumbnail, QPoint(-1, -1));
        ASSERT_TRUE(program.Drag(shown.topLeft() + thumbnail, view.center()));
        program.Settle(500);
        program.GrabView();
        EXPECT_GT(RedPixels(ScreenPart(program, view)), redBefore + 2000) << "the photo is placed on the page";
    }, true);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/XDG_DATA_HOME/tessary/albums/Harbour Trip.alb")))
        << "the album is written at exit";
    RunOnTheHomeAndExit(display, home, fixture, [&](RoadProgram& program) {
        const QString window = program.WaitForWindow(QStringLiteral("road"));
        ASSERT_FALSE(window.isEmpty());
        EXPECT_GE(RedInStrip(program), 200) << "the next start shows the album and its photo";
        // The frame's menu, from a right-click on the status bar: Studio
        // Tabs > Media Bar hides the bar, and the same item shows it again.
        const auto mediaBarItem = [&] {
            const QRect frame = program.WindowRect(window);
            if (frame.isEmpty() || !program.Click(QPoint(frame.center().x(), frame.bottom() - 6), 3))
                return false;
            return program.TypeAtFocus(QString(), {QStringLiteral("a"), QStringLiteral("d")});
        };
        ASSERT_TRUE(mediaBarItem());
        program.Settle(500);
        program.GrabView();
        EXPECT_TRUE(program.ControlRect(31166, kBar).isEmpty()) << "the item hides the Media Bar\n"
                                                                 << program.VisibleWindows().toStdString();
        ASSERT_TRUE(mediaBarItem());
        EXPECT_GE(RedInStrip(program), 200) << "the item again shows it with its album";
    });
}
