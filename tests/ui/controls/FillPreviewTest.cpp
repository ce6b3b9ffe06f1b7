#include <gtest/gtest.h>

#include <QImage>

#include "../../model/GoldenImage.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "ui/controls/FillPreview.h"

namespace {

QImage Shown(FillPreview& preview)
{
    preview.UpdatePreview();
    return preview.GetPreviewImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Fresh, the preview is solid black over a hidden checkerboard; fully
// transparent, the checkerboard shows with grey where the parities match.
TEST(FillPreviewTest, SolidBlackThenTheCheckerboardThroughAFullTransparency)
{
    FillPreview preview;
    preview.resize(40, 28);
    preview.Init(CRect(0, 0, 1000, 1000));
    const QImage fresh = Shown(preview);
    EXPECT_EQ(fresh.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(fresh.pixelColor(20, 13), QColor(Qt::black));
    EXPECT_EQ(fresh.pixelColor(39, 27), QColor(Qt::black));
    ExpectMatchesGolden(fresh, "controls/fill-preview-fresh.png");

    preview.SetTransparency(VorelGDI::CTransparencyFlat(0));
    const QImage clear = Shown(preview);
    const struct
    {
        int x, y;
        QColor colour;
    } squares[] = {{0, 0, QColor(192, 192, 192)}, {8, 0, Qt::white}, {0, 8, Qt::white},
                   {9, 9, QColor(192, 192, 192)}, {39, 27, Qt::white}, {33, 25, Qt::white}};
    for (const auto& square : squares)
        EXPECT_EQ(clear.pixelColor(square.x, square.y), square.colour) << square.x << "," << square.y;
    ExpectMatchesGolden(clear, "controls/fill-preview-transparent.png");
}

// The fill rectangle is mapped onto the window: a red fill at half
// opacity tints the squares.
TEST(FillPreviewTest, AFillAtHalfOpacityOverTheSquares)
{
    FillPreview preview;
    preview.resize(16, 16);
    preview.Init(CRect(0, 0, 500, 500));
    preview.SetFill(VorelGDI::CFillSolid(DWORD(0x0000FF)));
    preview.SetTransparency(VorelGDI::CTransparencyFlat(128));
    const QImage image = Shown(preview);
    const QColor grey = image.pixelColor(2, 2);
    const QColor white = image.pixelColor(10, 2);
    EXPECT_GT(grey.red(), grey.green());
    EXPECT_GT(white.red(), white.green());
    EXPECT_GT(white.green(), grey.green()) << "the white square shows lighter through the fill";
}

// A fill set before the window is made is kept, not drawn.
TEST(FillPreviewTest, AFillBeforeTheWindowIsOnlyKept)
{
    FillPreview preview;
    const VorelGDI::CFillSolid green(DWORD(0x00FF00));
    preview.SetFill(green);
    EXPECT_NE(&preview.GetFill(), &green);
    EXPECT_TRUE(preview.GetFill() == green);
    EXPECT_TRUE(preview.GetPreviewImage().isNull());
}
