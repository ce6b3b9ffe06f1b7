// The resource list as a user meets it: a picture placed from a file,
// Tools > Resource List opens on its use, Replace takes another file through
// the real file dialog, and the page shows the new picture.
#include <gtest/gtest.h>

#include <QImage>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "support/TempDir.h"

using namespace road;

namespace {

constexpr unsigned kResourceList = 35310;
constexpr unsigned kRows = 26401;
constexpr unsigned kReplace = 26327;
constexpr QRgb kRed = qRgb(220, 30, 30);
constexpr QRgb kBlue = qRgb(30, 30, 220);

QString WriteFilled(TempDir& dir, const QString& name, QRgb colour)
{
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.File(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

} // namespace

TEST(Road, TheResourceListReplacesAPictureOnThePage)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
        const QString red = WriteFilled(dir, QStringLiteral("red.png"), kRed);
        const QString blue = WriteFilled(dir, QStringLiteral("blue.png"), kBlue);
        PlacePictureFromFile(program, window, red);
        if (::testing::Test::HasFatalFailure())
            return;
        // The placed picture stays chosen, so the list opens on its row.
        EXPECT_GT(ColourBox(PageArea(SettledView(program)), kRed).width(), 20) << "the red picture is placed";

        ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
        program.GrabView();
        const QRect item = program.ButtonRect(kResourceList);
        ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the Resource List";
        ASSERT_TRUE(program.Click(item.center()));
        const QString sheet = program.WaitForWindow(QStringLiteral("^Resource Manager$"));
        ASSERT_FALSE(sheet.isEmpty()) << program.VisibleWindows().toStdString();
        program.Settle(800);
        program.GrabView();
        ASSERT_FALSE(program.ControlRect(kRows).isEmpty()) << "the list of uses shows";
        ASSERT_FALSE(program.ControlRect(kReplace).isEmpty()) << "the chosen picture's row enables Replace";
        ASSERT_TRUE(program.ClickControl(kReplace));
        ChoosePictureFile(program, blue, "Replace asks for the picture");
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Escape")}));
        EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Resource Manager$")));
        const QImage shown = PageArea(SettledView(program));
        EXPECT_GT(ColourBox(shown, kBlue).width(), 20) << "the page shows the new picture";
        EXPECT_TRUE(ColourBox(shown, kRed).isEmpty()) << "and not the old one";
    }});
}
