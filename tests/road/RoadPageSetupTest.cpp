// File > Page Setup as a user meets it: the "Wide (SVGA)" size makes every
// page 720 pixels wide, "Standard (VGA)" 576. At half size (Ctrl+5) the
// view shows them 360 and 288 pixels wide.
#include <gtest/gtest.h>

#include <QImage>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "support/TempDir.h"

using namespace road;

namespace {

// The width of the page in the view: its white along a row near its
// foot, below the pictures that hang over its edge.
int PageWidth(const QImage& image)
{
    const QRect white = ColourBox(image, qRgb(255, 255, 255));
    if (white.height() < 40)
        return 0;
    const int y = white.bottom() - 20;
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == qRgb(255, 255, 255)) {
            first = first < 0 ? x : first;
            last = x;
        }
    return first < 0 ? 0 : last - first + 1;
}

// Page Setup with the size combo that many entries down from "Standard
// (VGA)", then OK.
void ChooseSize(RoadProgram& program, const QString& window, int steps)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("u")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Page Setup$"));
    ASSERT_FALSE(dialog.isEmpty()) << "File > Page Setup shows its dialog\n" << program.VisibleWindows().toStdString();
    program.GrabView();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+s"), QStringLiteral("Home")}));
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Down")}));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Page Setup$"))) << "OK closes it";
}

} // namespace

TEST(Road, PageSetupWideGivesASevenHundredAndTwentyPixelPage)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+5")}));
        ChooseSize(program, window, 1);
        if (::testing::Test::HasFatalFailure())
            return;
        const QImage wide = SettledView(program);
        Keep(wide, QStringLiteral("page-setup-wide"));
        const int widePage = PageWidth(PageArea(wide));
        ChooseSize(program, window, 0);
        if (::testing::Test::HasFatalFailure())
            return;
        const QImage standard = SettledView(program);
        Keep(standard, QStringLiteral("page-setup-standard"));
        const int standardPage = PageWidth(PageArea(standard));
        EXPECT_NEAR(widePage, 360, 3) << "720 pixels at half size";
        EXPECT_NEAR(standardPage, 288, 3) << "576 pixels at half size";
    }});
}
