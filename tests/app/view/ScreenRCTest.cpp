#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/gdi/bitmaps/CMemoryBitmap.h"
#include "platform/gdi/render/CRenderer.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/gdi/render/CSurfaceBrush.h"

using VorelGDI::CScreenRC;

namespace {

// Paints every area it is asked for in one colour straight through the
// context's clip, and counts the areas.
class FillRenderer : public VorelGDI::CRenderer
{
public:
    void Render(VorelGDI::CRenderContextStack& context, const CRect& paper) override
    {
        areas.push_back(paper);
        if (throwNow)
            throw std::runtime_error("renderer failed");
        // A rectangle much larger than the bitmap: only the clip limits it.
        context.PushBrush(VorelGDI::CSurfaceBrush(colour));
        context.Rectangle(CRect(-72000000, -72000000, 72000000, 72000000));
        context.PopBrush();
    }
    std::vector<CRect> areas;
    DWORD colour = 0xFF0000; // blue, red in the low byte
    bool throwNow = false;
};

QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
    return image;
}

void Fill(CScreenRC& rc, const QImage& pattern)
{
    QPainter painter(&rc.GetBitmap()->GetImage());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, pattern);
}

// 96 dpi at 100 %: 750 paper units to the pixel.
CRect PixelsToPaper(const CRect& pixels)
{
    return CRect(pixels.left * 750, pixels.top * 750, pixels.right * 750, pixels.bottom * 750);
}

} // namespace

TEST(ScreenRCTest, ScrollMovesThePixelsInPlace)
{
    const QImage pattern = Pattern(40, 30);
    struct Case
    {
        int dx, dy;
    } cases[] = {{5, 0}, {-5, 0}, {0, 7}, {0, -7}, {3, -4}, {-6, 2}, {39, 29}, {40, 0}};
    for (const Case& c : cases) {
        CScreenRC rc(40, 30);
        Fill(rc, pattern);
        rc.Scroll(c.dx, c.dy);
        const QImage& moved = rc.GetBitmap()->GetImage();
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const int fromX = x - c.dx;
                const int fromY = y - c.dy;
                if (fromX < 0 || fromY < 0 || fromX >= 40 || fromY >= 30 || std::abs(c.dx) >= 40)
                    continue;
                ASSERT_EQ(moved.pixel(x, y), pattern.pixel(fromX, fromY))
                    << c.dx << "," << c.dy << " at " << x << "," << y;
            }
    }
}

TEST(ScreenRCTest, UpdateDrawsOnlyRenderRegionsOnWholePixels)
{
    CScreenRC rc(60, 40);
    rc.SetViewResolution(96);
    FillRenderer renderer;
    rc.AddInvalidRegion(PixelsToPaper(CRect(10, 5, 20, 15)), true, false, false);
    rc.AddInvalidRegion(PixelsToPaper(CRect(30, 0, 60, 40)), false, true, true);
    // Inside the first: drawn with it, not again.
    rc.AddInvalidRegion(PixelsToPaper(CRect(12, 6, 14, 8)), true, false, false);
    rc.Update(renderer, true, false);
    ASSERT_EQ(renderer.areas.size(), 1u);
    const QImage& image = rc.GetBitmap()->GetImage();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool inside = x >= 10 && x < 20 && y >= 5 && y < 15;
            ASSERT_EQ(image.pixel(x, y), inside ? qRgb(0, 0, 255) : qRgb(255, 255, 255)) << x << "," << y;
        }
    // The marks stay until the paint removes them; the drawn regions went.
    ASSERT_EQ(rc.GetInvalidRegions().size(), 1u);
    EXPECT_FALSE(rc.GetInvalidRegions()[0].render);
    rc.RemoveInvalidRegions(true);
    EXPECT_TRUE(rc.GetInvalidRegions().empty());
}

TEST(ScreenRCTest, ManySmallRegionsAreDrawnOnceAsTheirCommonBox)
{
    CScreenRC rc(60, 40);
    rc.SetViewResolution(96);
    const QImage pattern = Pattern(60, 40);
    Fill(rc, pattern);
    // A drag of many objects: two small areas for each, scattered.
    std::vector<CRect> pixels;
    for (int i = 0; i < 12; ++i)
        pixels.emplace_back(10 + 3 * i, 8 + (i % 4) * 5, 11 + 3 * i, 9 + (i % 4) * 5);
    for (const CRect& area : pixels)
        rc.AddInvalidRegion(PixelsToPaper(area), true, false, false);
    // The same area twice goes once with the others, and a mark stays.
    rc.AddInvalidRegion(PixelsToPaper(pixels[3]), true, false, false);
    rc.AddInvalidRegion(PixelsToPaper(CRect(0, 0, 60, 40)), false, true, true);
    FillRenderer renderer;
    rc.Update(renderer, true, false);
    ASSERT_EQ(renderer.areas.size(), 1u) << "one walk of the scene, not one for each area";
    const CRect box(10, 8, 44, 24);
    EXPECT_EQ(renderer.areas[0], PixelsToPaper(box));
    const QImage& image = rc.GetBitmap()->GetImage();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
            ASSERT_EQ(image.pixel(x, y), inside ? qRgb(0, 0, 255) : pattern.pixel(x, y)) << x << "," << y;
        }
    ASSERT_EQ(rc.GetInvalidRegions().size(), 1u);
    EXPECT_FALSE(rc.GetInvalidRegions()[0].render);
}

TEST(ScreenRCTest, RegionsTheRendererAddsWaitForTheNextUpdate)
{
    // Areas a drawing marks again (a picture still loading) are drawn by
    // the next update, with few regions pending and with many.
    for (const int pending : {1, 20}) {
        CScreenRC rc(60, 40);
        rc.SetViewResolution(96);
        struct MarkingRenderer : FillRenderer
        {
            void Render(VorelGDI::CRenderContextStack& context, const CRect& paper) override
            {
                FillRenderer::Render(context, paper);
                if (areas.size() == 1)
                    context.AddInvalidRegion(PixelsToPaper(CRect(0, 0, 4, 4)), true, false, false);
            }
        } renderer;
        for (int i = 0; i < pending; ++i)
            rc.AddInvalidRegion(PixelsToPaper(CRect(2 * i, 10, 2 * i + 1, 11)), true, false, false);
        rc.Update(renderer, true, false);
        ASSERT_EQ(rc.GetInvalidRegions().size(), 1u) << pending;
        EXPECT_TRUE(rc.GetInvalidRegions()[0].render);
        EXPECT_EQ(rc.GetInvalidRegions()[0].paper, PixelsToPaper(CRect(0, 0, 4, 4)));
    }
}

TEST(ScreenRCTest, RemovingKeepsRegionsStillToDrawWhenAsked)
{
    CScreenRC rc(10, 10);
    rc.AddInvalidRegion(CRect(0, 0, 100, 100), true, false, false);
    rc.AddInvalidRegion(CRect(0, 0, 50, 50), false, true, true);
    rc.AddInvalidRegion(CRect(5, 5, 5, 50), true, false, false); // empty: ignored
    rc.RemoveInvalidRegions(true);
    ASSERT_EQ(rc.GetInvalidRegions().size(), 1u);
    EXPECT_TRUE(rc.GetInvalidRegions()[0].render);
    rc.RemoveInvalidRegions(false);
    EXPECT_TRUE(rc.GetInvalidRegions().empty());
}

TEST(ScreenRCTest, AThrowingRendererLeavesTheContextUsable)
{
    CScreenRC rc(20, 20);
    FillRenderer renderer;
    renderer.throwNow = true;
    rc.AddInvalidRegion(PixelsToPaper(CRect(0, 0, 10, 10)), true, false, false);
    EXPECT_THROW(rc.Update(renderer, true, false), std::runtime_error);
    // The region it did not finish is still to be drawn, and the clip it
    // pushed is gone: the next update fills exactly that area.
    ASSERT_EQ(rc.GetInvalidRegions().size(), 1u);
    renderer.throwNow = false;
    rc.Update(renderer, true, false);
    const QImage& image = rc.GetBitmap()->GetImage();
    EXPECT_EQ(image.pixel(9, 9), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_THROW(rc.PopClipArea(), std::exception);
}

TEST(ScreenRCTest, ColourTransformAndCopyToTheWindow)
{
    CScreenRC rc(20, 10);
    FillRenderer renderer;
    rc.SetColourTransform([&](QImage& image, const QRect& area) {
        // Drawing has ended and the region's clip is gone.
        EXPECT_FALSE(image.paintingActive());
        EXPECT_THROW(rc.PopClipArea(), std::exception);
        QPainter painter(&image);
        painter.fillRect(area, QColor(0, 255, 0));
    });
    rc.AddInvalidRegion(PixelsToPaper(CRect(0, 0, 5, 10)), true, false, false);
    rc.Update(renderer, true, false);
    QImage window(20, 10, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::black);
    rc.SetDeviceClipRect(CRect(0, 0, 10, 10));
    QPainter painter(&window);
    rc.UpdateDC(painter);
    painter.end();
    EXPECT_EQ(window.pixel(2, 2), qRgb(0, 255, 0));
    EXPECT_EQ(window.pixel(7, 2), qRgb(255, 255, 255));
    // Outside the device clip the window keeps its own pixels.
    EXPECT_EQ(window.pixel(15, 2), qRgb(0, 0, 0));
}

TEST(ScreenRCTest, PatchesPutBackWhatTheyCopied)
{
    CScreenRC rc(30, 30);
    const QImage pattern = Pattern(30, 30);
    Fill(rc, pattern);
    QImage& image = rc.GetBitmap()->GetImage();
    VorelGDI::CMemoryBitmap patch(image, CRect(20, 20, 40, 40));
    EXPECT_EQ(patch.GetClipRect(), CRect(20, 20, 30, 30));
    image.fill(Qt::red);
    patch.CopyTo(image);
    EXPECT_EQ(image.pixel(25, 25), pattern.pixel(25, 25));
    EXPECT_EQ(image.pixel(19, 19), qRgb(255, 0, 0));
}

TEST(ScreenRCTest, APatchTakenAgainAndAgainPutsBackEachTimesPixels)
{
    // The view keeps one patch for all its paints: a smaller area after a
    // larger, a larger after a smaller, one cut by the bitmap's edge.
    CScreenRC rc(30, 30);
    QImage& image = rc.GetBitmap()->GetImage();
    VorelGDI::CMemoryBitmap patch;
    int round = 0;
    for (const CRect& rect : {CRect(2, 3, 25, 20), CRect(5, 5, 12, 9), CRect(0, 0, 30, 30), CRect(20, 18, 45, 41),
                              CRect(1, 1, 4, 29)}) {
        SCOPED_TRACE(round);
        // Other pixels each round, so a copy left from an earlier round shows.
        QImage pattern = Pattern(30, 30);
        const QRgb tint = 0x000101u * QRgb(7 * round + 1);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                pattern.setPixel(x, y, pattern.pixel(x, y) ^ tint);
        {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, pattern);
        }
        patch.Take(image, rect);
        CRect inside;
        inside.IntersectRect(rect, CRect(0, 0, 30, 30));
        EXPECT_EQ(patch.GetClipRect(), inside);
        image.fill(Qt::red);
        patch.CopyTo(image);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ(image.pixel(x, y), inside.PtInRect(CPoint(x, y)) ? pattern.pixel(x, y) : qRgb(255, 0, 0))
                    << x << "," << y;
        ++round;
    }
}

TEST(ScreenRCTest, SetRectSizesTheBitmapToAtLeastOnePixel)
{
    CScreenRC rc(1, true);
    rc.SetRect(CRect(0, 0, 0, -5));
    EXPECT_EQ(rc.GetDeviceSize(), CSize(1, 1));
    rc.SetRect(CRect(10, 10, 110, 60));
    EXPECT_EQ(rc.GetDeviceSize(), CSize(100, 50));
    EXPECT_EQ(rc.GetBitmap()->GetImage().pixel(99, 49), qRgb(255, 255, 255));
}

TEST(ScreenRCTest, WholePixelAreasComeBackAsTheSamePixelsAtEveryZoom)
{
    CScreenRC rc(200, 100);
    for (const double zoom : {0.01, 1.0, 4.0, 50.0}) {
        const double scale = zoom * 96.0 / 72000.0;
        // An origin that is no whole number of units, as scrolling gives.
        const double originX = 12345.678;
        const double originY = -9876.5;
        rc.SetViewTransform(V2DLtGeneral(scale, 0, 0, scale, -originX * scale, -originY * scale));
        const CRect pixels(13, 7, 61, 45);
        // Client pixels to paper, rounded to the unit as the view does.
        const auto toPaper = [&](LONG x, LONG y) {
            return CPoint(LONG(std::lround(originX + x / scale)), LONG(std::lround(originY + y / scale)));
        };
        const CPoint topLeft = toPaper(pixels.left, pixels.top);
        const CPoint bottomRight = toPaper(pixels.right, pixels.bottom);
        EXPECT_EQ(rc.PaperToDevice(CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y)), pixels) << zoom;
    }
}
