#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

using namespace VorelGDI;

// A bitmap that is not transparent draws opaque whatever its alpha says;
// the opaque form it draws from is found once and must follow every change
// of the pixels.

namespace {

constexpr int kSide = 16;

QImage Drawn(const CLtBitmap& bitmap)
{
    CBitmapRC rc(kSide, kSide);
    rc.DrawBitmap(bitmap, CRect(0, 0, kSide * 750, kSide * 750));
    return rc.GetBitmap()->GetImage().convertToFormat(QImage::Format_RGB32);
}

// Left half opaque red, right half green at the alpha given.
QImage Halves(int rightAlpha)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            image.setPixel(x, y, x < kSide / 2 ? qRgba(255, 0, 0, 255) : qRgba(0, 200, 0, rightAlpha));
    return image;
}

void PaintTranslucentBlue(CLtBitmap& bitmap)
{
    QPainter painter(&bitmap.GetImage());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, kSide / 2, kSide / 2), QColor(0, 0, 255, 100));
}

} // namespace

TEST(OpaquePicture, DrawsWithoutAlphaAfterEveryChange)
{
    struct Case
    {
        const char* name;
        int rightAlpha;
        bool paintAfterFirstDraw;
    } cases[] = {
        {"every pixel opaque", 255, false},
        {"half translucent", 128, false},
        {"opaque, then painted translucent", 255, true},
        {"half translucent, then painted", 128, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLtBitmap bitmap(Halves(c.rightAlpha));
        bitmap.SetTransparent(false);
        EXPECT_EQ(Drawn(bitmap), bitmap.GetImage().convertToFormat(QImage::Format_RGB32));
        if (c.rightAlpha == 255 && !c.paintAfterFirstDraw) {
            // Opaque pixels are drawn as they are, not copied.
            EXPECT_EQ(bitmap.GetOpaqueImage().constBits(), bitmap.GetImage().constBits());
        }
        if (c.paintAfterFirstDraw) {
            PaintTranslucentBlue(bitmap);
            ASSERT_LT(qAlpha(bitmap.GetImage().pixel(0, 0)), 255);
            const QImage drawn = Drawn(bitmap);
            EXPECT_EQ(drawn, bitmap.GetImage().convertToFormat(QImage::Format_RGB32));
            EXPECT_EQ(drawn.pixel(0, 0), qRgb(0, 0, 255));
        }
        // A copy draws the same, and a change of the copy leaves the
        // original's drawing alone.
        CLtBitmap copy(bitmap);
        const QImage before = Drawn(bitmap);
        PaintTranslucentBlue(copy);
        EXPECT_EQ(Drawn(copy), copy.GetImage().convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(Drawn(bitmap), before);
    }
}
