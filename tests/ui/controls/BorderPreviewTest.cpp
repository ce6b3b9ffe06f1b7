/*
 * Renders a border into an 80 by 80 preview and samples areas of the picture: each side must show
 * colour, while the margin and the middle stay white. The same preview then takes a zero width and
 * no border.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "../../model/GoldenImage.h"
#include "model/Border.h"
#include "support/ShippedBorderDesigns.h"
#include "ui/controls/BorderPreview.h"

namespace {

QImage Shown(BorderPreview& preview)
{
    return preview.GetPreviewImage().convertToFormat(QImage::Format_RGB32);
}

bool Coloured(const QImage& image, const QRect& area)
{
    // QRect's bottom and right are the last pixels inside, hence <=: QRect(10, 30, 7, 20) covers x
    // 10 to 16 and y 30 to 49.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

} // namespace

// A border whose sides were partly hidden shows with all four; a width of
// 0 shows nothing.
TEST(BorderPreviewTest, AllFourSidesShowAroundTheSample)
{
    ShippedBorderDesigns designs;
    Border border(CString(u"Beads"), 36000);
    ASSERT_TRUE(border.HasPieces());
    border.SetStyle(border.GetStyle() | Border::LeftHidden | Border::BottomHidden);

    BorderPreview preview;
    preview.resize(80, 80);
    // The 288000 units span the 60 pixel draw rectangle, 4800 to a pixel, so a width of 36000
    // gives 7.5.
    preview.Init(CRect(0, 0, 288000, 288000));
    EXPECT_EQ(preview.GetDrawRect(), CRect(10, 10, 70, 70));
    preview.SetBorder(&border);
    // SetBorder clears the hidden bits in the caller's own border, not only in the picture.
    EXPECT_EQ(border.GetStyle() & Border::AllEdgesHidden, 0u);
    const QImage image = Shown(preview);
    // The band runs along the sample's edges (the window less 10), half an
    // inch being 7.5 pixels here.
    EXPECT_TRUE(Coloured(image, QRect(10, 30, 7, 20))) << "left";
    EXPECT_TRUE(Coloured(image, QRect(30, 10, 20, 7))) << "top";
    EXPECT_TRUE(Coloured(image, QRect(63, 30, 7, 20))) << "right";
    EXPECT_TRUE(Coloured(image, QRect(30, 63, 20, 7))) << "bottom";
    EXPECT_FALSE(Coloured(image, QRect(0, 0, 80, 10))) << "the margin stays white";
    EXPECT_FALSE(Coloured(image, QRect(20, 20, 40, 40))) << "inside stays white";
    ExpectMatchesGolden(image, "controls/border-preview.png");

    border.SetWidth(0);
    preview.SetBorder(&border);
    EXPECT_FALSE(Coloured(Shown(preview), QRect(0, 0, 80, 80)));
    preview.SetBorder(nullptr);
    EXPECT_FALSE(Coloured(Shown(preview), QRect(0, 0, 80, 80)));
}
