#include <gtest/gtest.h>

#include <QImage>

#include "../../model/GoldenImage.h"
#include "model/merge/MergeAreaLayoutManager.h"
#include "ui/previews/MergeAreaPreviewWnd.h"

namespace {

constexpr int kInch = 72000;

// A letter page with a 2 by 3 grid of tiles of 3 by 2 inches.
MergeAreaLayoutManager Letter(int tileLeft)
{
    MergeAreaLayoutManager layout;
    layout.SetPage(0, CRect(0, 0, 8 * kInch, 11 * kInch), CRect(kInch / 2, kInch / 2, 15 * kInch / 2, 21 * kInch / 2));
    layout.SetTile(CRect(tileLeft, kInch, tileLeft + 3 * kInch, 3 * kInch));
    layout.SetGap(false, kInch / 4);
    layout.SetGap(true, kInch / 4);
    return layout;
}

QImage Shown(MergeAreaPreviewWnd& preview)
{
    preview.resize(100, 120);
    preview.UpdatePreview();
    return preview.GetPreviewImage().convertToFormat(QImage::Format_RGB32);
}

int CountColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

} // namespace

// Tiles that fit are grey; once the last one passes the page edge all are
// red, and back inside they are grey again.
TEST(MergeAreaPreviewWndTest, TilesTurnRedWhenTheyPassThePage)
{
    MergeAreaLayoutManager layout = Letter(kInch);
    ASSERT_TRUE(layout.SetTileLayout(2, 3));
    ASSERT_TRUE(layout.IsGridInsidePages());
    MergeAreaPreviewWnd preview(layout);
    const QImage grey = Shown(preview);
    EXPECT_GT(CountColour(grey, qRgb(230, 230, 230)), 400);
    EXPECT_EQ(CountColour(grey, qRgb(230, 30, 30)), 0);
    ExpectMatchesGolden(grey, "controls/merge-area-grey.png");

    CRect tile = layout.GetTile();
    tile.OffsetRect(2 * kInch, 0);
    layout.SetTile(tile);
    ASSERT_FALSE(layout.IsGridInsidePages());
    const QImage red = Shown(preview);
    EXPECT_EQ(CountColour(red, qRgb(230, 230, 230)), 0);
    EXPECT_GT(CountColour(red, qRgb(230, 30, 30)), 400);
    ExpectMatchesGolden(red, "controls/merge-area-red.png");

    tile.OffsetRect(-2 * kInch, 0);
    layout.SetTile(tile);
    EXPECT_EQ(CountColour(Shown(preview), qRgb(230, 30, 30)), 0);
}

// With extend page the paper is twice as tall and twice the rows are drawn.
TEST(MergeAreaPreviewWndTest, ExtendPageDoublesThePaperAndTheRows)
{
    MergeAreaLayoutManager layout = Letter(kInch);
    layout.SetTileLayout(2, 3);
    MergeAreaPreviewWnd preview(layout);
    preview.resize(100, 120);
    EXPECT_EQ(preview.GetTileCount(), 6);
    EXPECT_EQ(preview.GetPageExtent(), CRect(0, 0, 8 * kInch, 11 * kInch));
    layout.SetExtendPage(true);
    EXPECT_EQ(preview.GetTileCount(), 12);
    EXPECT_EQ(preview.GetPageExtent(), CRect(0, 0, 8 * kInch, 22 * kInch));
    // The paper fits the window less 10 pixels, centred: 22 inches tall in
    // 100 pixels.
    const V2DLtGeneral map = preview.GetTransform();
    EXPECT_NEAR(map.GetMatrix().m11, 100.0 / (22 * kInch), 1e-9);
}
