// Image lists read from the program's pictures, their mask colour made
// transparent.
#include <gtest/gtest.h>

#include <QPainter>

#include "platform/ui/VUIImageList.h"

namespace {

TEST(VUIImageList, PicturesLoseTheirMaskColour)
{
    VUIImageList images(16, 16, Qt::white);
    EXPECT_EQ(images.AddFromResource(15078), 0);
    // A failed lookup adds no entry, so the count below stays at 1.
    EXPECT_EQ(images.AddFromResource(4242), -1) << "no such picture";
    ASSERT_EQ(images.GetImageCount(), 1);
    const QImage page = images.GetImage(0);
    ASSERT_EQ(page.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(page.pixel(0, 0)), 0) << "the white corner is transparent";
    EXPECT_EQ(qAlpha(page.pixel(5, 1)), 255) << "the page's outline stays";

    // Drawn over red, the transparent corner shows the red.
    QImage canvas(16, 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the canvas is filled before anything is drawn on it.
    canvas.fill(Qt::red);
    QPainter painter(&canvas);
    images.Draw(painter, 0, QPoint(0, 0));
    // Index 7 lies past the single entry; drawing it must leave the red corner as it is.
    images.Draw(painter, 7, QPoint(0, 0));
    painter.end();
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::red));
}

TEST(VUIImageList, OtherSizesAreScaledAndOtherMasksHonoured)
{
    // The mask colour belongs to the list, so this one drops magenta where the list above dropped
    // white.
    VUIImageList arrows(8, 8, QColor(255, 0, 255));
    ASSERT_EQ(arrows.AddFromResource(15083), 0);
    const QImage arrow = arrows.GetImage(0);
    EXPECT_EQ(arrow.size(), QSize(8, 8));
    EXPECT_EQ(qAlpha(arrow.pixel(0, 0)), 0) << "magenta is transparent";
    // An index without a picture gives a null image.
    EXPECT_TRUE(arrows.GetImage(3).isNull());
}

} // namespace
