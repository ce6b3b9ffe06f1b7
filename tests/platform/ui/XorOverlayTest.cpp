/*
 * Tests the overlay that lays outlines over a picture by not-XOR, so that drawing the same outline
 * again takes it away. Toggling is checked on the list of primitives and on the update areas asked
 * for, and composing is checked pixel by pixel against Qt's own raster operation, on images and on
 * a child widget. A scroll view's client context is then shown to record its drawing into such an
 * overlay. The scripted clock and the scripted modifier keys are covered at the end.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <utility>
#include <vector>

#include <QWidget>

#include "platform/gdi/render/CSurfacePen.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/CRenderClientDC.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/V2DScrollView32.h"
#include "platform/ui/XorOverlay.h"
#include "support/WhiteImage.h"

namespace {

// A page-like picture: white with a black band, so XOR shows on both.
QImage Picture()
{
    QImage image = WhiteImage(60, 40);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 20, 60, 20), Qt::black);
    return image;
}

QImage Composed(const QImage& under, const XorOverlay& overlay)
{
    // Painting detaches this copy from the caller's image, so the picture underneath can still be
    // compared afterwards.
    QImage image = under;
    QPainter painter(&image);
    overlay.Compose(painter);
    return image;
}

XorOverlay::Primitive Rect(const QRect& rect, QColor colour = QColor(0, 0, 255), bool dotted = false)
{
    QPainterPath path;
    path.addRect(rect);
    return XorOverlay::Primitive{path, colour, dotted};
}

} // namespace

TEST(XorOverlayTest, DrawingAPrimitiveAgainTakesItAwayAndAsksForItsArea)
{
    XorOverlay overlay;
    std::vector<QRect> requested;
    overlay.SetUpdateRequest([&](const QRect& area) { requested.push_back(area); });
    const XorOverlay::Primitive box = Rect(QRect(5, 5, 20, 25));
    overlay.Toggle(box);
    overlay.Toggle(Rect(QRect(30, 2, 10, 10)));
    EXPECT_EQ(overlay.GetPrimitives().size(), 2u);
    // Matching goes by value: an equal primitive removes the earlier one instead of adding a
    // third.
    overlay.Toggle(box);
    ASSERT_EQ(overlay.GetPrimitives().size(), 1u);
    EXPECT_EQ(overlay.GetPrimitives()[0].path.boundingRect().toRect(), QRect(30, 2, 10, 10));
    ASSERT_EQ(requested.size(), 3u);
    // The path's far edges lie at x = 25 and y = 30, and a pen on them marks those pixels too. The
    // outline is therefore 21 by 26 pixels, one more each way than the rectangle.
    EXPECT_TRUE(requested[2].contains(QRect(5, 5, 21, 26))) << "the area covers the outline's pixels";
    // The same outline in another colour or dotted is another primitive.
    overlay.Toggle(Rect(QRect(30, 2, 10, 10), QColor(255, 0, 0)));
    overlay.Toggle(Rect(QRect(30, 2, 10, 10), QColor(0, 0, 255), true));
    EXPECT_EQ(overlay.GetPrimitives().size(), 3u);
    overlay.Clear();
    EXPECT_TRUE(overlay.IsEmpty());
    // Three requests came from the first toggles, two from the recoloured and dotted ones, and
    // three from clearing what was still shown: 3 + 2 + 3.
    EXPECT_EQ(requested.size(), 8u) << "clearing asks for each area";
}

TEST(XorOverlayTest, AnOutlineDrawnAgainWithinQtsFuzzStillTakesItAway)
{
    // Outlines worked out again in floating point may differ in the last
    // bits; Qt calls such paths equal, and so must the overlay.
    XorOverlay overlay;
    // Each outline lies one pixel right and two down from the one before, so neighbours are close
    // but distinct. Number 7 is at (7, 14).
    for (int i = 0; i < 50; ++i)
        overlay.Toggle(Rect(QRect(i, 2 * i, 20, 25)));
    QPainterPath again;
    again.addRect(QRectF(7 + 1e-13, 14, 20, 25 - 1e-13));
    const XorOverlay::Primitive close{again, QColor(0, 0, 255), false};
    // Guards the premise: the two must compare equal, or the toggle below would rightly add an
    // outline.
    ASSERT_TRUE(close == Rect(QRect(7, 14, 20, 25)));
    overlay.Toggle(close);
    ASSERT_EQ(overlay.GetPrimitives().size(), 49u);
    for (const XorOverlay::Primitive& shown : overlay.GetPrimitives())
        EXPECT_NE(shown.path.boundingRect().toRect(), QRect(7, 14, 20, 25));
    // One a pixel off a shown outline is another outline.
    overlay.Toggle(Rect(QRect(8, 17, 20, 25)));
    // Number 8 sits at (8, 16), so (8, 17) matches none and is added, while the exact position
    // after it removes its outline and brings the count back to 49.
    EXPECT_EQ(overlay.GetPrimitives().size(), 50u);
    overlay.Toggle(Rect(QRect(8, 16, 20, 25)));
    EXPECT_EQ(overlay.GetPrimitives().size(), 49u);
}

TEST(XorOverlayTest, ComposingIsNotXorAndTwiceRestoresEveryPixel)
{
    const QImage page = Picture();
    XorOverlay overlay;
    overlay.Toggle(Rect(QRect(10, 10, 30, 20)));
    const QImage once = Composed(page, overlay);
    // Not-XOR with blue: blue on white, yellow on black, nothing else touched.
    EXPECT_EQ(once.pixelColor(10, 10), QColor(0, 0, 255));
    // Not-XOR inverts source XOR destination. On black, 0000FF XOR 000000 is 0000FF, inverted
    // FFFF00; on white, 0000FF XOR FFFFFF is FFFF00, inverted 0000FF.
    EXPECT_EQ(once.pixelColor(10, 30), QColor(255, 255, 0));
    EXPECT_EQ(once.pixelColor(20, 15), QColor(Qt::white));
    EXPECT_EQ(once.pixelColor(9, 10), QColor(Qt::white));
    int changed = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            changed += once.pixel(x, y) != page.pixel(x, y);
    // The path spans x 10 to 40 and y 10 to 30: two rows of 31 pixels and two sides of 19 between
    // them, 100 in all. A corner composed twice would cancel itself and lower the count.
    EXPECT_EQ(changed, 2 * 31 + 2 * 19) << "exactly the outline's pixels";
    EXPECT_EQ(Composed(once, overlay), page);
}

namespace {

// A picture with something different in every pixel, so a misplaced or
// doubled XOR shows.
QImage Busy(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    return image;
}

// Feedback of each kind the tools lay: outlines, dotted focus boxes, a
// mesh of crossing curves, lines that start off the picture.
std::vector<XorOverlay::Primitive> Feedback()
{
    // The boxes overlap each other and the mesh, so some pixels take more than one XOR.
    std::vector<XorOverlay::Primitive> shown{Rect(QRect(12, 9, 70, 41)), Rect(QRect(30, 25, 90, 60), QColor(255, 0, 0), true)};
    QPainterPath mesh;
    // Five curves run down and five across within a single path, so the overlay must treat a
    // crossing inside one primitive as Qt does.
    for (int i = 0; i <= 4; ++i) {
        mesh.moveTo(20 + 25 * i, 15);
        mesh.cubicTo(30 + 25 * i, 40, 10 + 25 * i, 70, 22 + 25 * i, 105);
        mesh.moveTo(15, 18 + 21 * i);
        mesh.cubicTo(50, 8 + 21 * i, 90, 30 + 21 * i, 128, 20 + 21 * i);
    }
    shown.push_back({mesh, QColor(0, 0, 128), false});
    QPainterPath across;
    // Both ends of the first line and the end of the second lie outside the 140 by 110 picture, so
    // clipping must not shift the pixels that remain inside.
    across.moveTo(-40.5, 3.25);
    across.lineTo(170.75, 118.5);
    across.lineTo(60.5, -20);
    shown.push_back({across, QColor(0, 200, 0), false});
    return shown;
}

// The same primitives raster-opped by Qt itself, in order.
void RasterOpped(QPainter& painter, const std::vector<XorOverlay::Primitive>& shown)
{
    // Blended edge pixels would make the comparison inexact, so antialiasing has to be off before
    // the paths are drawn.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setBrush(Qt::NoBrush);
    for (const XorOverlay::Primitive& primitive : shown) {
        QPen pen(primitive.colour, 0);
        // A cosmetic pen of width 0 stays one pixel wide whatever the painter's transform.
        pen.setCosmetic(true);
        if (primitive.dotted)
            pen.setDashPattern({1, 1});
        painter.setPen(pen);
        painter.drawPath(primitive.path);
    }
}

// A window whose child, away from the window's corner, paints the picture
// and lays the overlay (or Qt's raster-op of the same) under a clip.
class OverlaidChild : public QWidget
{
public:
    OverlaidChild(QWidget* window, const QImage& under, const XorOverlay& overlay, bool rasterOp, const QRegion& clip)
        : QWidget(window), m_under(under), m_overlay(overlay), m_rasterOp(rasterOp), m_clip(clip)
    {
        // The offset from the window's corner matters: the child paints through a shifted painter,
        // and an overlay that took widget coordinates for device coordinates would land 17 pixels
        // left and 11 up.
        setGeometry(QRect(QPoint(17, 11), under.size()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_under);
        // The clip is set after the picture is drawn, so it limits the overlay alone and the whole
        // picture stays comparable.
        painter.setClipRegion(m_clip);
        if (m_rasterOp)
            RasterOpped(painter, Feedback());
        else
            m_overlay.Compose(painter);
    }

private:
    QImage m_under;
    // Held by reference, so the overlay must outlive the child.
    const XorOverlay& m_overlay;
    bool m_rasterOp;
    QRegion m_clip;
};

QImage PaintedChild(const QImage& under, const XorOverlay& overlay, bool rasterOp, const QRegion& clip)
{
    QWidget window;
    window.resize(under.width() + 40, under.height() + 30);
    // The child is on the stack although it has a parent. Declared after the window, it is
    // destroyed first and leaves the parent's list before the window would delete its children.
    OverlaidChild child(&window, under, overlay, rasterOp, clip);
    window.show();
    child.repaint();
    // Grabbing paints the child again into a pixmap. Both variants are brought to one pixel format
    // so that the images can be compared directly.
    return child.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(XorOverlayTest, TheOverlayGivesQtsRasterOpPixelsOnAPictureAndOnAWidgetUnderAnyClip)
{
    const QImage under = Busy(QSize(140, 110));
    XorOverlay overlay;
    // Toggle would drop a repeated primitive, so the list from Feedback has to hold distinct ones
    // for the overlay to match the raster-opped reference.
    for (const XorOverlay::Primitive& primitive : Feedback())
        overlay.Toggle(primitive);
    QRegion twoParts(QRect(0, 0, 60, 50));
    twoParts += QRect(70, 40, 70, 70);
    for (const auto& [name, clip] : {std::pair{"unclipped", QRegion(under.rect())}, std::pair{"two parts", twoParts},
                                     std::pair{"a sliver", QRegion(QRect(25, 0, 3, 110))}}) {
        SCOPED_TRACE(name);
        QImage expected = under;
        {
            // The inner scope ends the painter before its image is used again.
            QPainter painter(&expected);
            painter.setClipRegion(clip);
            RasterOpped(painter, Feedback());
        }
        QImage composed = under;
        {
            QPainter painter(&composed);
            painter.setClipRegion(clip);
            overlay.Compose(painter);
        }
        EXPECT_EQ(composed, expected);
        // Without this, an overlay and a reference that both drew nothing would pass.
        EXPECT_NE(composed, under);
        const QImage onWidget = PaintedChild(under, overlay, false, clip);
        EXPECT_EQ(onWidget, PaintedChild(under, overlay, true, clip));
        EXPECT_NE(onWidget, under.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(XorOverlayTest, TheClientContextRecordsPaperDrawingAsClientOutlines)
{
    V2DScrollView32 view;
    view.resize(200, 150);
    // 72000 units to the inch at 96 pixels to the inch is what makes 750 units one pixel.
    view.SetUnitsPerInch(72000);
    view.SetPaperRect(CRect(0, 0, 72000 * 20, 72000 * 20));
    view.UpdateZoomRange(1, 5000, 100);
    view.ScrollTo(CPoint(0, 0));
    {
        CRenderClientDC dc(view);
        dc.PushPen(VorelGDI::CSurfacePen::Device(0xFF0000));
        // 750 paper units are one pixel at 100 %.
        dc.Rectangle(CRect(7500, 3750, 22500, 11250));
        dc.DrawFocusRect(CRect(2, 3, 12, 9));
        dc.PopPen();
    }
    // The primitives belong to the view's overlay and outlast the context that drew them.
    const std::vector<XorOverlay::Primitive>& shown = view.GetXorOverlay().GetPrimitives();
    ASSERT_EQ(shown.size(), 2u);
    const QRect client = shown[0].path.boundingRect().toRect();
    // Paper to client: 7500 / 750 = 10 and 3750 / 750 = 5 for the corner, 22500 / 750 = 30 and
    // 11250 / 750 = 15 for the far edges, so 20 by 10.
    EXPECT_EQ(client, QRect(10, 5, 20, 10));
    // The pen's colour keeps blue in its high byte, as a COLORREF does, so 0xFF0000 must come out
    // as blue and not red.
    EXPECT_EQ(shown[0].colour, QColor(0, 0, 255));
    EXPECT_FALSE(shown[0].dotted);
    EXPECT_TRUE(shown[1].dotted);
    // The focus rectangle: dotted, right and bottom exclusive.
    QImage white = WhiteImage(20, 20);
    XorOverlay focus;
    focus.Toggle(shown[1]);
    const QImage dotted = Composed(white, focus);
    int marked = 0;
    // The top edge covers x 2 to 11, ten pixels. The bounds leave open which of them a dot falls
    // on.
    for (int x = 2; x < 12; ++x)
        marked += dotted.pixelColor(x, 3) != QColor(Qt::white);
    EXPECT_GT(marked, 2);
    EXPECT_LT(marked, 10) << "dotted, not solid";
    EXPECT_EQ(dotted.pixelColor(12, 3), QColor(Qt::white));
    EXPECT_EQ(dotted.pixelColor(2, 9), QColor(Qt::white));
    // Drawn again, both go.
    {
        CRenderClientDC dc(view);
        dc.PushPen(VorelGDI::CSurfacePen::Device(0xFF0000));
        dc.Rectangle(CRect(7500, 3750, 22500, 11250));
        dc.DrawFocusRect(CRect(2, 3, 12, 9));
        dc.PopPen();
    }
    EXPECT_TRUE(view.GetXorOverlay().IsEmpty());
}

TEST(ScriptedClockTest, TimersFallDueInTimeOrderAsTheClockMoves)
{
    ScriptedClock clock;
    std::vector<int> fired;
    const int slow = clock.StartTimer(30, [&] { fired.push_back(30); });
    clock.StartTimer(20, [&] { fired.push_back(20); });
    const DWORD start = clock.GetTickCount();
    clock.Advance(60);
    // The timers repeat: one is due at 20, 40 and 60, the other at 30 and 60. At 60 both are due,
    // and the 30 timer, which was started first, comes first.
    EXPECT_EQ(fired, (std::vector<int>{20, 30, 20, 30, 20}));
    EXPECT_EQ(clock.GetTickCount() - start, 60u);
    clock.KillTimer(slow);
    fired.clear();
    // The clock goes on from 60, so the remaining timer is next due at 80.
    clock.Wait(20);
    EXPECT_EQ(fired, std::vector<int>{20});
}

TEST(KeyStateTest, ModifiersAnswerWithTheHighBit)
{
    SetScriptedModifiers(Qt::ShiftModifier | Qt::AltModifier);
    // The state is a signed 16-bit value, so a set high bit makes it negative.
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetAsyncKeyState(VK_MENU), 0);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
    EXPECT_EQ(GetKeyState('A'), 0);
    // The scripted modifiers are not tied to an object in this test, so they must be dropped here
    // or they would stay for later ones.
    SetScriptedModifiers(std::nullopt);
}
