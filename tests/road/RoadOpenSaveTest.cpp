// The open dialog as a user meets it: File > Open, a saved site's name
// typed, the pane shows the site's stored picture, and Return opens it.
#include <gtest/gtest.h>

#include <QImage>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "support/TempDir.h"

using namespace road;

namespace {

constexpr unsigned kPreviewPane = 26637;

QImage PaneShown(RoadProgram& program)
{
    program.Settle(1500);
    program.GrabView();
    const QRect pane = program.ControlRect(kPreviewPane);
    EXPECT_FALSE(pane.isEmpty()) << "the open dialog has its preview pane";
    return pane.isEmpty() ? QImage() : ScreenPart(program, pane);
}

} // namespace

TEST(Road, FileOpenShowsASavedSitesPreviewAndOpensIt)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
        const QString other = dir.File(QStringLiteral("other.tsy"));
        ASSERT_TRUE(WriteRoadSite(other));
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+o")}));
        const QString open = program.WaitForWindow(QStringLiteral("^Open$"));
        ASSERT_FALSE(open.isEmpty()) << "File > Open shows the file dialog";
        // The folder first, then the site's name: the list points at it.
        ASSERT_TRUE(program.Type(open, dir.Path()));
        ASSERT_TRUE(program.Keys(open, {QStringLiteral("Return")}));
        const QImage empty = PaneShown(program);
        ASSERT_FALSE(empty.isNull());
        ASSERT_TRUE(program.Type(open, QStringLiteral("other.tsy")));
        const QImage shown = PaneShown(program);
        ASSERT_EQ(shown.size(), empty.size());
        Keep(shown, QStringLiteral("open-preview"));
        EXPECT_GT(ChangedPixels(empty, shown), shown.width() * shown.height() / 5)
            << "the pane shows the site's picture, not a line of text";
        ASSERT_TRUE(program.Keys(open, {QStringLiteral("Return")}));
        EXPECT_FALSE(program.WaitForWindow(QStringLiteral("other")).isEmpty())
            << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    }});
}
