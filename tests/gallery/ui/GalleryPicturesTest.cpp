// The gallery editor's pictures and pop-up menus: each picture is there at
// the size its dialog cuts it to, a flyout cell draws its part of a strip,
// and the pop-ups carry their commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <tuple>
#include <vector>

#include "gallery/ui/dialogs/CGalleryFlyoutGridCell.h"
#include "gallery/ui/dialogs/GalleryPopupMenu.h"
#include "platform/ui/grids/CGridCtrl.h"

namespace {

// Loads a picture from the Qt resources by its number and converts it to one pixel format, so the
// pixel reads and image comparisons below do not depend on how the PNG was saved. An id with no
// resource gives a null image that stays null through the conversion, so callers check isNull()
// before using it.
QImage Picture(int id)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(id)).convertToFormat(QImage::Format_ARGB32);
}

// Whether every cell of a strip has some visible ink of its own.
bool EveryCellIsDrawn(const QImage& picture, int cellWidth)
{
    // Whole cells only: a picture narrower than one cell has none and passes unseen, which is why
    // the caller also compares the size.
    for (int cell = 0; cell < picture.width() / cellWidth; ++cell) {
        int visible = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = cell * cellWidth; x < (cell + 1) * cellWidth; ++x)
                visible += qAlpha(picture.pixel(x, y)) > 128 ? 1 : 0;
        // The count starts again for each cell, so ink in one cannot cover for an empty neighbour.
        // Three pixels above half alpha still fail, four pass.
        if (visible < 4)
            return false;
    }
    return true;
}

TEST(GalleryPictures, EachPictureIsThereAtTheSizeItsUserCutsItTo)
{
    // id, width, height, cell width (strips are cut into cells)
    const std::vector<std::tuple<int, int, int, int>> pictures{
        {19156, 96, 16, 16},     {15371, 128, 32, 32},   {15050, 32, 16, 16},      {19440, 16, 16, 16},
        {19441, 16, 16, 16},     {19061, 16, 16, 16},    {20029, 16, 16, 16},      {20030, 16, 16, 16},
        {15360, 160, 120, 160},  {15361, 320, 240, 320}, {15362, 160, 120, 160},   {15363, 320, 240, 320},
        {15484, 160, 120, 160},  {15485, 320, 240, 320}, {15490, 240, 160, 240},   {15491, 240, 160, 240},
        {15492, 240, 160, 240},  {15493, 240, 160, 240}, {15487, 15 * 80, 80, 80}, {15488, 15 * 80, 80, 80},
        {15033, 7 * 80, 80, 80},
    };
    for (const auto& [id, width, height, cell] : pictures) {
        SCOPED_TRACE(id);
        const QImage picture = Picture(id);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(width, height));
        // 19156 is cut into 96 / 16 = 6 cells, while 15360 has a cell as wide as itself and is
        // judged as a single one.
        EXPECT_TRUE(EveryCellIsDrawn(picture, cell));
    }
    // The strips' cells differ: no two pictures of a flyout are the same.
    for (const auto& [id, count] : {std::pair{15487, 15}, std::pair{15488, 15}, std::pair{15033, 7}}) {
        const QImage strip = Picture(id);
        // Starting b at a + 1 compares each pair once: 105 pairs for fifteen cells, 21 for seven.
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b)
                EXPECT_NE(strip.copy(a * 80, 0, 80, 80), strip.copy(b * 80, 0, 80, 80))
                    << id << ' ' << a << ' ' << b;
    }
}

TEST(GalleryPictures, AFlyoutCellDrawsItsOwnPartOfTheStrip)
{
    const QImage strip = Picture(15487);
    ASSERT_FALSE(strip.isNull());
    VorelUiGdi::CGridCtrl grid;
    // Cell 12 starts at x = 12 * 80 = 960, so a cell that ignored its index and drew from the left
    // edge would show different pixels.
    const int index = 12;
    CGalleryFlyoutGridCell cell(strip, index, 80, &grid);
    // 88 is the 80 pixel picture with a margin of 4 on each side. The black fill proves that any
    // white found later was painted by the cell.
    QImage canvas(88, 88, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    {
        // The painter lives in its own block so that painting has ended before the canvas is read.
        QPainter painter(&canvas);
        cell.Draw(painter, QRect(0, 0, 88, 88), false);
    }
    int inked = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const QRgb source = strip.pixel(index * 80 + x, y);
            // Only opaque pixels can be compared directly, since half-clear ones are blended with
            // the background.
            if (qAlpha(source) == 255) {
                ++inked;
                ASSERT_EQ(canvas.pixel(4 + x, 4 + y), source) << x << ',' << y;
            }
        }
    // Without this count a fully clear strip would pass with nothing compared.
    EXPECT_GT(inked, 20);
    // Where the strip is clear the cell's white shows.
    EXPECT_EQ(canvas.pixel(4, 4), QColor(Qt::white).rgba());
}

TEST(GalleryPopupMenus, EachPopUpCarriesItsCommandsEnabledAsAsked)
{
    struct Case
    {
        GalleryPopupMenu::Popup popup;
        std::vector<std::pair<UINT, QString>> items;
    };
    const std::vector<Case> cases{
        {GalleryPopupMenu::Twain,
         {{34921, "Select Source..."}, {34912, "Acquire..."}, {35469, "Set Export Folder..."}}},
        {GalleryPopupMenu::ImageList,
         {{34933, "&Select Row"},
          {34928, "D&eselect Row"},
          {34930, "Move &to position"},
          {34931, "Move &up"},
          {34929, "Move &down"},
          {34932, "&Replace image"}}},
    };
    for (const Case& c : cases) {
        QMenu menu;
        std::vector<UINT> run;
        // The first callback refuses only the second item's command, the second one records what
        // is run.
        ASSERT_TRUE(GalleryPopupMenu::Fill(
            menu, c.popup, [&c](UINT command) { return command != c.items[1].first; },
            [&run](UINT command) { run.push_back(command); }));
        const QList<QAction*> actions = menu.actions();
        ASSERT_EQ(actions.size(), qsizetype(c.items.size()));
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(actions[qsizetype(i)]->data().toUInt(), c.items[i].first);
            EXPECT_EQ(actions[qsizetype(i)]->text(), c.items[i].second);
            EXPECT_EQ(actions[qsizetype(i)]->isEnabled(), i != 1);
        }
        // The last item is an enabled one, as a disabled QAction would not fire.
        actions.back()->trigger();
        EXPECT_EQ(run, std::vector<UINT>{c.items.back().first});
    }
}

} // namespace
