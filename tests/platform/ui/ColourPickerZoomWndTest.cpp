#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "model/GoldenImage.h"
#include "platform/ui/swatches/ColourPickerZoomWnd.h"

namespace {

// Eleven by eleven pixels: four coloured quarters round a white middle
// pixel, as round a picked point.
QImage Source()
{
    QImage source(11, 11, QImage::Format_ARGB32);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            source.setPixel(x, y, x < 5 ? (y < 5 ? qRgb(200, 40, 40) : qRgb(40, 160, 60))
                                        : (y < 5 ? qRgb(40, 60, 200) : qRgb(230, 200, 40)));
    source.setPixel(5, 5, qRgb(255, 255, 255));
    return source;
}

} // namespace

TEST(ColourPickerZoomWnd, TheMagnifierEnlargesTheSourceUnderAGappedCrossHair)
{
    const QSize client(ColourPickerZoomWnd::Size, ColourPickerZoomWnd::Size);
    const QImage shown = ColourPickerZoomWnd::Compose(Source(), client);
    ExpectMatchesGolden(shown, "tool-picker-magnifier.png");
    // The picked pixel in the middle is left clear of the cross-hair, and
    // the pixels are enlarged without blending.
    EXPECT_EQ(shown.pixel(45, 45), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(45 - 10, 45), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(10, 10), qRgb(200, 40, 40));
    EXPECT_EQ(shown.pixel(80, 80), qRgb(230, 200, 40));
    // Without screen pixels only the cross-hair and the border show.
    const QImage empty = ColourPickerZoomWnd::Compose(QImage(), client);
    EXPECT_EQ(empty.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(empty.pixel(45, 30), qRgb(0, 0, 0));
}

TEST(ColourPickerZoomWnd, TheWindowIsASmallFramelessPopupThatTakesNoFocus)
{
    QWidget owner;
    ColourPickerZoomWnd magnifier(&owner);
    EXPECT_EQ(magnifier.size(), QSize(90, 90));
    EXPECT_TRUE(magnifier.isWindow());
    EXPECT_TRUE(magnifier.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(magnifier.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    magnifier.SetSourceRect(CRect(95, 45, 106, 56));
    magnifier.ShowAt(QPoint(130, 50));
    EXPECT_TRUE(magnifier.isVisible());
    EXPECT_EQ(magnifier.pos(), QPoint(130, 50));
    EXPECT_EQ(magnifier.GetSourceRect(), CRect(95, 45, 106, 56));
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}
