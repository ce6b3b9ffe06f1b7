// The Quick Builder on the road: shown from Studio Tabs in the studio's
// bottom field, its
// Image tile dragged onto the page, the picture chosen in the real file
// dialog and placed where the tile landed, as one undo step.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "support/TempDir.h"

using namespace road;

namespace {

constexpr unsigned kQuickBuilderTab = 38014;
constexpr unsigned kGrid = 31177;
const QString kBar = QStringLiteral("ZodavOvederaBar");
constexpr QRgb kRed = qRgb(220, 30, 30);

// The middles of the tiles' pictures along the grid's first row: runs of
// columns holding pixels other than the cells' white in the pictures' band
// (the grid's edge left out), the runs far apart.
std::vector<int> TilePictureMiddles(const QImage& grid)
{
    const auto ink = [&grid](int x) {
        for (int y = 4; y < std::min(grid.height() - 2, 68); ++y) {
            const QRgb pixel = grid.pixel(x, y);
            if (qRed(pixel) < 235 || qGreen(pixel) < 235 || qBlue(pixel) < 235)
                return true;
        }
        return false;
    };
    std::vector<int> middles;
    int start = -1;
    int last = -100;
    for (int x = 3; x < grid.width() - 3; ++x) {
        if (!ink(x))
            continue;
        if (x - last > 16) {
            if (start >= 0)
                middles.push_back((start + last) / 2);
            start = x;
        }
        last = x;
    }
    if (start >= 0)
        middles.push_back((start + last) / 2);
    return middles;
}

} // namespace

TEST(Road, AQuickBuilderImageDroppedOnThePagePlacesThePictureThere)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
        QImage red(120, 90, QImage::Format_RGB32);
        red.fill(kRed);
        const QString picture = dir.File(QStringLiteral("tile.png"));
        ASSERT_TRUE(red.save(picture, "PNG"));

        // The frame's menu, from a right-click on the status bar: Studio
        // Tabs > Quick Builder (A, then Q) shows the tab in the bottom field.
        program.GrabView();
        QRect pane;
        for (unsigned id : {35037u, 34372u, 35266u, 35306u})
            if (pane = program.ButtonRect(id); !pane.isEmpty())
                break;
        ASSERT_FALSE(pane.isEmpty()) << "the status bar shows its panes";
        ASSERT_TRUE(program.Click(pane.center(), 3));
        ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("a"), {}));
        ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("q"), {}));
        SettledView(program);
        const QRect tab = program.ButtonRect(kQuickBuilderTab);
        ASSERT_FALSE(tab.isEmpty()) << "the studio's bottom field shows the Quick Builder tab\n"
                                    << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Click(tab.center()));
        const QImage before = PageArea(SettledView(program));
        ASSERT_TRUE(ColourBox(before, kRed).isEmpty());
        const QRect grid = program.ControlRect(kGrid, kBar);
        ASSERT_FALSE(grid.isEmpty()) << "the Quick Builder shows its tiles";
        const QImage tiles = ScreenPart(program, grid);
        Keep(tiles, QStringLiteral("quick-builder-tiles"));
        const std::vector<int> middles = TilePictureMiddles(tiles);
        ASSERT_GE(middles.size(), 2u) << "the first row shows the Text Frame and Image tiles";
        std::string found;
        for (int middle : middles)
            found += std::to_string(middle) + " ";

        // The Image tile, second in the row, onto the page.
        const QRect view = program.ViewRect();
        const QPoint drop = view.topLeft() + QPoint(kRulers + 200, kRulers + 150);
        ASSERT_TRUE(program.Drag(grid.topLeft() + QPoint(middles[1], 36), drop));
        ChoosePictureFile(program, picture, ("the Image tile asks for pictures; tiles at " + found).c_str());
        if (::testing::Test::HasFatalFailure())
            return;
        const QImage placed = PageArea(SettledView(program));
        Keep(placed, QStringLiteral("quick-builder-image"));
        const QRect box = ColourBox(placed, kRed);
        EXPECT_GT(box.width(), 20) << "the picture is placed";
        const QPoint dropOnPage = drop - view.topLeft() - QPoint(kRulers, kRulers);
        EXPECT_TRUE(box.adjusted(-4, -4, 4, 4).contains(dropOnPage)) << "where the tile landed";

        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
        EXPECT_TRUE(ColourBox(PageArea(SettledView(program)), kRed).isEmpty()) << "one Ctrl+Z takes it away";
    }});
}
