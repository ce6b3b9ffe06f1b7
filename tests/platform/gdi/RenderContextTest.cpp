/*
 * Draws small scenes into in-memory bitmaps and checks the pixels, unit conversions and exceptions
 * that come back. A typical test pushes transforms, clips, pens, brushes or fonts onto a context's
 * stacks, draws in document units, and reads the result through the context's bitmap. Because that
 * state is stacked, what is pushed later works inside what was pushed before, and a pop brings the
 * earlier state back. The last test runs one scene on two threads and expects identical images.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QRawFont>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "platform/gdi/render/CAlphaBitmapRC.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/gdi/render/CBrushSession.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/mfc/CException.h"

using namespace VorelGDI;

namespace {

// One 96-dpi pixel in document units.
constexpr int Px = 750;

// Used in two ways: registered with Qt for the whole suite, and opened directly as a raw font
// whose metrics serve as the reference for text extents. The suite cannot set up without it.
const char* const DejaVuPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Edges given here fall on pixel boundaries, so an untransformed fill has no antialiased rim.
// Right and bottom are exclusive: PxRect(0, 0, 5, 5) spans 0..3750 units and covers pixels 0..4.
CRect PxRect(int l, int t, int r, int b)
{
    return CRect(l * Px, t * Px, r * Px, b * Px);
}

QRgb Pixel(const CBitmapRC& rc, int x, int y)
{
    return rc.GetBitmap()->GetPixel(x, y);
}

// The premultiplied pixel as stored.
QRgb StoredPixel(const CBitmapRC& rc, int x, int y)
{
    // Reads the scan line's memory directly, without GetPixel in between, so it relies on the
    // image holding 32-bit pixels.
    return reinterpret_cast<const QRgb*>(rc.GetBitmap()->GetImage().constScanLine(y))[x];
}

bool Near(int a, int b, int tolerance)
{
    return std::abs(a - b) <= tolerance;
}

::testing::AssertionResult SameColour(QRgb actual, QRgb expected, int tolerance = 0)
{
    // The tolerance applies to each channel by itself, alpha included, so a pixel of the right
    // colour but the wrong opacity still fails.
    if (Near(qRed(actual), qRed(expected), tolerance) && Near(qGreen(actual), qGreen(expected), tolerance) &&
        Near(qBlue(actual), qBlue(expected), tolerance) && Near(qAlpha(actual), qAlpha(expected), tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "pixel 0x" << actual << ", expected 0x" << expected;
}

// A CBitmapRC made from just a width and a height starts opaque white, so in these tests this
// colour means that nothing was painted there.
const QRgb White = qRgba(255, 255, 255, 255);
const QRgb Red = qRgba(255, 0, 0, 255);

// Pixels of the bitmap whose colour differs from the background, as a box.
QRect InkBox(const CBitmapRC& rc, QRgb background)
{
    const QImage& image = rc.GetBitmap()->GetImage();
    // Starts as a null rectangle. Uniting that with another gives the other, so the first pixel
    // found needs no special case and an untouched bitmap gives an empty box.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (rc.GetBitmap()->GetPixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

class RenderContextTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Qt returns -1 for a font it cannot load. Failing here keeps the text tests from
        // measuring some other face.
        ASSERT_GE(QFontDatabase::addApplicationFont(QString::fromUtf8(DejaVuPath)), 0);
    }
};

// ---------------------------------------------------------------- transforms

TEST_F(RenderContextTest, PushedTransformsComposeChildInsideParent)
{
    CBitmapRC rc(40, 40);
    rc.PushBrush(CFillSolid(MakeColourWord(255, 0, 0)));
    // Parent moves by (10, 5) pixels, the child scales by 2 inside it: a
    // 5-pixel square at the child's origin covers pixels 10..19 by 5..14.
    rc.PushWorldTransform(V2DLtTranslate(10 * Px, 5 * Px));
    // The transform pushed last acts first on the points: the corner at 5 pixels goes to 10 by the
    // scale and then to 20 by the move. In the other order the square would begin at pixel 20, not
    // 10.
    rc.PushWorldTransform(V2DLtScale(2.0));
    rc.Rectangle(PxRect(0, 0, 5, 5));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 10 && x < 20 && y >= 5 && y < 15;
            ASSERT_TRUE(SameColour(Pixel(rc, x, y), inside ? Red : White)) << x << "," << y;
        }
    rc.PopWorldTransform();
    // One pop takes off the scale alone and leaves the parent's move in force.
    EXPECT_TRUE(rc.GetWorldTransform().IsEqual(V2DLtGeneral(V2DLtTranslate(10 * Px, 5 * Px))));
    rc.PopWorldTransform();
    EXPECT_TRUE(rc.GetWorldTransform().IsIdentity());
}

TEST_F(RenderContextTest, EveryPopWithoutPushThrows)
{
    CBitmapRC rc(4, 4);
    EXPECT_THROW(rc.PopWorldTransform(), CInvalidArgException);
    EXPECT_THROW(rc.PopPen(), CInvalidArgException);
    EXPECT_THROW(rc.PopBrush(), CInvalidArgException);
    EXPECT_THROW(rc.PopClipArea(), CInvalidArgException);
    EXPECT_THROW(rc.PopFont(), CInvalidArgException);
    // A NaN offset is refused, and the refused push must leave the current transform as it was,
    // here still the identity.
    EXPECT_THROW(rc.PushWorldTransform(V2DLtGeneral(1, 0, 0, 1, std::nan(""), 0)), CInvalidArgException);
    EXPECT_TRUE(rc.GetWorldTransform().IsIdentity());
}

TEST_F(RenderContextTest, DeviceConversionsAt96Dpi)
{
    CBitmapRC rc(10, 10);
    EXPECT_EQ(rc.LPtoDP(CSize(750, 1500)), CSize(1, 2));
    EXPECT_EQ(rc.DPtoLP(CPoint(3, 4)), CPoint(2250, 3000));
    EXPECT_EQ(rc.DPtoLP(CSize(32, 32)), CSize(24000, 24000));

    // Round trip under a pushed transform.
    rc.PushWorldTransform(V2DLtTranslate(1500, -750));
    rc.PushWorldTransform(V2DLtScale(2.0, 4.0));
    const CRect device(3, 5, 9, 17);
    const CRect logical = rc.DPtoLP(device);
    // The inverse undoes the move first and the scale second: left is (3 * 750 - 1500) / 2 = 375,
    // top is (5 * 750 + 750) / 4 = 1125.
    EXPECT_EQ(logical, CRect(375, 1125, 2625, 3375));
    EXPECT_EQ(rc.LPtoDP(logical), device);
    EXPECT_EQ(rc.LPtoDP(rc.DPtoLP(CPoint(7, 2))), CPoint(7, 2));
    rc.PopWorldTransform();
    rc.PopWorldTransform();

    // Pixel units: logical and device are the same.
    rc.SetMapMode(false);
    EXPECT_EQ(rc.DPtoLP(CPoint(3, 4)), CPoint(3, 4));
    rc.SetMapMode(true);

    // A collapsed axis has no inverse.
    rc.PushWorldTransform(V2DLtScale(0.0, 1.0));
    // One zero axis makes the whole matrix singular, so both parts come back as 0 although y is
    // not scaled. The forward conversion still works: x collapses to 0 and y gives 7500 / 750 =
    // 10.
    EXPECT_EQ(rc.DPtoLP(CSize(5, 5)), CSize(0, 0));
    EXPECT_EQ(rc.LPtoDP(CSize(7500, 7500)), CSize(0, 10));
}

// ---------------------------------------------------------------- clipping

TEST_F(RenderContextTest, ClipAreasIntersectAndNothingLeaksOutside)
{
    CBitmapRC rc(30, 30);
    rc.PushBrush(CFillSolid(MakeColourWord(255, 0, 0)));
    rc.PushClipArea(PxRect(2, 2, 20, 20));
    V2DCurve square;
    square.AddRect(PxRect(10, 5, 28, 25));
    V2DPolyCurve curves;
    curves.AddCurve(square);
    rc.PushClipArea(curves);
    // Across, 2..20 and 10..28 share 10..20; down, 2..20 and 5..25 share 5..20. Right and bottom
    // are exclusive, as in the loop below.
    EXPECT_EQ(rc.GetDeviceClipBox(), CRect(10, 5, 20, 20));
    rc.Rectangle(PxRect(-5, -5, 40, 40));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool inside = x >= 10 && x < 20 && y >= 5 && y < 20;
            ASSERT_TRUE(SameColour(Pixel(rc, x, y), inside ? Red : White)) << x << "," << y;
        }
    rc.PopClipArea();
    rc.PopClipArea();
    // The brush is still pushed, so the corners turn red only if both pops gave back the full
    // drawing area.
    rc.Rectangle(PxRect(0, 0, 30, 30));
    EXPECT_TRUE(SameColour(Pixel(rc, 0, 0), Red));
    EXPECT_TRUE(SameColour(Pixel(rc, 29, 29), Red));

    // A polygon of points: the lower-left half of the square.
    CBitmapRC half(10, 10);
    const POINT triangle[] = {{0, 0}, {10 * Px, 10 * Px}, {0, 10 * Px}};
    half.PushClipArea(triangle, 3);
    {
        // The session holds the brush for this block alone; its destructor pops it at the closing
        // brace.
        CBrushSession brush(half, CFillSolid(MakeColourWord(255, 0, 0)), CTransparency::GetNull());
        half.Rectangle(PxRect(0, 0, 10, 10));
    }
    EXPECT_TRUE(SameColour(Pixel(half, 1, 8), Red));
    EXPECT_TRUE(SameColour(Pixel(half, 8, 1), White));
    // The session popped its brush.
    half.PopClipArea();
    // The clip is off by now, so pixel (8, 1) can stay white only because no brush is left to fill
    // it.
    half.Rectangle(PxRect(0, 0, 10, 10));
    EXPECT_TRUE(SameColour(Pixel(half, 8, 1), White));
    EXPECT_THROW(half.PopBrush(), CInvalidArgException);
    // Two points enclose no area. They are refused with an exception and not taken as an empty
    // clip.
    EXPECT_THROW(half.PushClipArea(triangle, 2), CInvalidArgException);
}

TEST_F(RenderContextTest, FeatheredClipHasSoftEdgeOfTheFeather)
{
    // The bitmap starts clear and the brush is opaque, so the alpha of a pixel reads directly as
    // how much the clip let through.
    CBitmapRC rc(60, 20, 32, true);
    rc.PushBrush(CFillSolid(MakeColourWord(0, 0, 0)));
    V2DCurve band;
    // The band runs from -10 to 30 down a bitmap 20 pixels high. Its top and bottom edges are more
    // than the feather of 6 away from the rows in view, so just the left and right edges show.
    band.AddRect(PxRect(20, -10, 40, 30));
    V2DPolyCurve curves;
    curves.AddCurve(band);
    rc.PushClipCurveAreaFeather(curves, 6 * Px);
    // The visible area includes the part of the feather outside the curve: the edge is at 20 and
    // the feather 6, so pixel 14 counts as visible and pixel 12 does not.
    EXPECT_TRUE(rc.RectVisible(PxRect(14, 0, 15, 1)));
    EXPECT_FALSE(rc.RectVisible(PxRect(0, 0, 13, 1)));
    rc.Rectangle(PxRect(0, 0, 60, 20));
    const int y = 10;
    auto alpha = [&](int x) { return qAlpha(Pixel(rc, x, y)); };
    for (int x = 0; x <= 13; ++x)
        EXPECT_EQ(alpha(x), 0) << x;
    // The ramp takes the feather on both sides of the edge, 20 - 6 to 20 + 6, which is pixels
    // 14..25. At x = 14 the last check compares with pixel 13, known to be 0.
    for (int x = 14; x <= 25; ++x) {
        EXPECT_GT(alpha(x), 0) << x;
        EXPECT_LT(alpha(x), 255) << x;
        EXPECT_LE(alpha(x - 1), alpha(x)) << x;
    }
    for (int x = 26; x <= 33; ++x)
        EXPECT_EQ(alpha(x), 255) << x;
    // Symmetric about the edge, on both sides of the band.
    EXPECT_NEAR(alpha(19) + alpha(20), 255, 2);
    // The band covers pixels 20..39, so 20 + d and 39 - d lie equally far inside its two edges.
    for (int d = 0; d < 13; ++d)
        EXPECT_NEAR(alpha(20 + d), alpha(39 - d), 1) << d;
    for (int x = 46; x < 60; ++x)
        EXPECT_EQ(alpha(x), 0) << x;
    rc.PopClipArea();
    EXPECT_THROW(rc.PushClipCurveAreaFeather(curves, -1), CInvalidArgException);
}

TEST_F(RenderContextTest, RectVisibleAgainstDeviceAndClip)
{
    CBitmapRC rc(20, 20);
    rc.PushClipArea(PxRect(5, 5, 15, 15));
    // Pushed after the clip, so it moves the rectangles asked about but not the clip, which stays
    // at device pixels 5..15.
    rc.PushWorldTransform(V2DLtTranslate(10 * Px, 0));
    struct Case
    {
        CRect rect;
        bool visible;
    };
    const Case cases[] = {
        {PxRect(-5, 5, 5, 15), true},     // device 5..15: all inside the clip
        {PxRect(4, 4, 8, 8), true},       // partly over the clip's right edge
        {PxRect(5, 5, 10, 10), false},    // device 15..20: right of the clip
        {PxRect(-20, 0, -15, 20), false}, // left of the device
        {PxRect(5, 8, -8, 6), true},      // corners in any order
        {PxRect(0, 20, 2, 30), false},    // below the device
    };
    for (const Case& c : cases)
        EXPECT_EQ(rc.RectVisible(c.rect), c.visible) << c.rect.left << "," << c.rect.top;
    rc.PopWorldTransform();
    rc.PopClipArea();
    // With the transform and clip gone, pixel 18 is judged against the 20-pixel device alone.
    EXPECT_TRUE(rc.RectVisible(PxRect(18, 18, 19, 19)));

    // Against the clip's shape, not only its box: a triangle's empty corner.
    const POINT triangle[] = {{0, 0}, {20 * Px, 20 * Px}, {0, 20 * Px}};
    rc.PushClipArea(triangle, 3);
    EXPECT_FALSE(rc.RectVisible(PxRect(15, 1, 19, 4)));
    EXPECT_TRUE(rc.RectVisible(PxRect(1, 15, 4, 19)));
    rc.PopClipArea();

    // No bitmap: nothing is visible and drawing does nothing.
    CBitmapRC none(0, 10);
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(none.RectVisible(PxRect(0, 0, 1, 1)));
    // There are no pixels to inspect here: the check is that pushing and drawing without a bitmap
    // neither throw nor crash.
    none.PushBrush(CFillSolid());
    none.Rectangle(PxRect(0, 0, 5, 5));
}

// ---------------------------------------------------------------- pens and brushes

TEST_F(RenderContextTest, SolidBrushPaintsTheExactColour)
{
    CBitmapRC rc(8, 8);
    rc.PushBrush(CFillSolid(MakeColourWord(10, 200, 30)));
    rc.Rectangle(PxRect(2, 2, 6, 6));
    EXPECT_TRUE(SameColour(Pixel(rc, 3, 3), qRgba(10, 200, 30, 255)));
    EXPECT_TRUE(SameColour(Pixel(rc, 1, 3), White));
    rc.PopBrush();
    // A none fill paints nothing.
    rc.PushBrush(CFillNone());
    rc.Rectangle(PxRect(0, 0, 8, 8));
    EXPECT_TRUE(SameColour(Pixel(rc, 0, 0), White));
    // Both of these calls compile, so the mix-up is caught at run time: a lone transparency is not
    // a fill, and a second fill cannot stand in the transparency's place.
    EXPECT_THROW(rc.PushBrush(CTransparencyFlat(3)), CInvalidArgException);
    EXPECT_THROW(rc.PushBrush(CFillSolid(), CFillSolid()), CInvalidArgException);
}

TEST_F(RenderContextTest, TransparencyLevelsGiveTheirOpacity)
{
    struct Case
    {
        BYTE colourAlpha;
        BYTE level;
    };
    const Case cases[] = {{255, 0}, {255, 1}, {255, 75}, {255, 128}, {255, 200}, {255, 255}, {128, 128}};
    for (const Case& c : cases) {
        // The level counts opacity, 0 painting nothing and 255 being solid, and the colour's own
        // alpha multiplies it. Adding 127 rounds the division: 128 with 128 gives (16384 + 127) /
        // 255 = 64.
        const int opacity = (c.colourAlpha * c.level + 127) / 255;
        CRGBColour colour(200, 100, 50, c.colourAlpha);
        CBitmapRC clear(4, 4, 32, true);
        clear.PushBrush(CFillSolid(colour), CTransparencyFlat(c.level));
        clear.Rectangle(PxRect(0, 0, 4, 4));
        // The stored channels are scaled by the opacity: at 64, red 200 is kept as 200 * 64 / 255,
        // about 50. The margin of 1 allows for rounding along the way.
        const QRgb stored = StoredPixel(clear, 1, 1);
        EXPECT_NEAR(qAlpha(stored), opacity, 1) << int(c.level);
        EXPECT_NEAR(qRed(stored), 200 * opacity / 255.0, 1) << int(c.level);
        EXPECT_NEAR(qBlue(stored), 50 * opacity / 255.0, 1) << int(c.level);

        CBitmapRC white(4, 4);
        white.PushBrush(CFillSolid(colour), CTransparencyFlat(c.level));
        white.Rectangle(PxRect(0, 0, 4, 4));
        const QRgb over = Pixel(white, 2, 2);
        const double a = opacity / 255.0;
        // The usual blend over white: at opacity 64, green is 100 * 0.251 + 255 * 0.749, about
        // 216. The background was opaque, so the result must be as well.
        EXPECT_NEAR(qGreen(over), 100 * a + 255 * (1 - a), 1) << int(c.level);
        EXPECT_EQ(qAlpha(over), 255);
    }
}

TEST_F(RenderContextTest, FillPenStrokesInLogicalWidthAndSurfacePenInPixels)
{
    CBitmapRC rc(20, 20);
    // A 2-pixel line centred on the rectangle's edges at 4 and 16.
    rc.PushPen(CFillSolid(MakeColourWord(0, 0, 255)), CTransparency::GetNull(), CLineStyleSolid(2 * Px));
    rc.Rectangle(PxRect(4, 4, 16, 16));
    // The line reaches one pixel to either side of the edge at 4, from 3 to 5, so it fills columns
    // 3 and 4 and leaves 2 and 5 untouched.
    EXPECT_TRUE(SameColour(Pixel(rc, 3, 10), qRgba(0, 0, 255, 255)));
    EXPECT_TRUE(SameColour(Pixel(rc, 4, 10), qRgba(0, 0, 255, 255)));
    EXPECT_TRUE(SameColour(Pixel(rc, 2, 10), White));
    EXPECT_TRUE(SameColour(Pixel(rc, 5, 10), White));
    EXPECT_TRUE(SameColour(Pixel(rc, 10, 10), White)); // no brush: hollow
    rc.PopPen();

    // A none line style draws nothing.
    rc.PushPen(CFillSolid(), CTransparency::GetNull(), CLineStyleNone());
    rc.Rectangle(PxRect(8, 8, 12, 12));
    EXPECT_TRUE(SameColour(Pixel(rc, 8, 10), White));
    rc.PopPen();

    // A surface pen stays one pixel wide under a scale of 4.
    CBitmapRC surface(20, 20);
    surface.PushPen(CSurfacePen(CSurfacePen::Solid, 1, MakeColourWord(0, 0, 0)));
    surface.PushWorldTransform(V2DLtScale(4.0));
    // Px / 8 is 93 in whole numbers, and 1593 units scaled by 4 make 6372, about 8.5 pixels. That
    // is the middle of row 8, so a one-pixel line fills one row and does not split its ink over
    // two.
    const POINT line[] = {{0, 1500 + Px / 8}, {20 * Px, 1500 + Px / 8}};
    surface.Polyline(line, 2);
    int dark = 0;
    for (int y = 0; y < 20; ++y)
        dark += qRed(Pixel(surface, 10, y)) < 128;
    // A pen that grew with the transform would darken about four rows of this column.
    EXPECT_EQ(dark, 1);
    // A null pointer with a non-zero count is refused before any point is read.
    EXPECT_THROW(surface.Polyline(nullptr, 2), CInvalidArgException);
    EXPECT_THROW(CSurfacePen(9, 1, 0), CInvalidArgException);
}

TEST_F(RenderContextTest, HollowSurfaceBrushAndPolyCurveFillRule)
{
    CBitmapRC rc(20, 20);
    rc.PushBrush(CSurfaceBrush(MakeColourWord(0, 255, 0)));
    // A square with a square hole: the even-odd rule leaves the hole empty.
    V2DCurve outer, inner;
    outer.AddRect(PxRect(2, 2, 18, 18));
    inner.AddRect(PxRect(6, 6, 14, 14));
    V2DPolyCurve curves;
    curves.AddCurve(outer);
    curves.AddCurve(inner);
    rc.DrawPolyCurve(curves);
    EXPECT_TRUE(SameColour(Pixel(rc, 3, 10), qRgba(0, 255, 0, 255)));
    EXPECT_TRUE(SameColour(Pixel(rc, 10, 10), White));
    rc.PopBrush();
    // A surface brush made without a colour is hollow: it can be pushed like any other but fills
    // nothing.
    rc.PushBrush(CSurfaceBrush());
    rc.Rectangle(PxRect(0, 0, 20, 20));
    EXPECT_TRUE(SameColour(Pixel(rc, 10, 10), White));
}

TEST_F(RenderContextTest, DrawQualityAndIntensityGammaShapeEdges)
{
    // Returns how many pixels are partly covered and the sum of all alphas. The rectangle is
    // turned so that its edges cut across pixels; an upright one on whole pixels would have no
    // partial coverage to compare.
    auto edge = [](int quality, double gamma) {
        CBitmapRC rc(20, 20, 32, true);
        rc.SetDrawQuality(quality);
        rc.SetIntensityGamma(gamma);
        rc.PushBrush(CFillSolid());
        rc.PushWorldTransform(V2DLtRotate(3000));
        rc.Rectangle(PxRect(5, -5, 20, 10));
        int partial = 0, sum = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const int a = qAlpha(Pixel(rc, x, y));
                partial += a > 0 && a < 255;
                sum += a;
            }
        return std::pair(partial, sum);
    };
    // Quality 0 draws without antialiasing, so each pixel is either full or empty.
    EXPECT_EQ(edge(0, 0).first, 0);
    const auto plain = edge(1, 0);
    // A gamma of 0 leaves the edges plain. Full pixels are at 255 already, so the larger sum here
    // shows that a gamma below 1 makes the partly covered ones heavier.
    const auto strong = edge(1, 0.5);
    EXPECT_GT(plain.first, 0);
    EXPECT_GT(strong.second, plain.second);
    EXPECT_THROW(CBitmapRC(2, 2).SetIntensityGamma(-1.0), CInvalidArgException);
    EXPECT_THROW(CBitmapRC(2, 2).SetDrawQuality(-1), CInvalidArgException);
}

// ---------------------------------------------------------------- abort

TEST_F(RenderContextTest, AbortComesFromAnotherThreadOrTheTestAndStays)
{
    CBitmapRC rc(2, 2);
    EXPECT_FALSE(rc.AbortDraw());
    // Joining at once makes sure that the worker's write is finished and visible before the flag
    // is read below.
    std::thread([&] { rc.SetAbortDraw(true); }).join();
    EXPECT_TRUE(rc.AbortDraw());
    rc.SetAbortDraw(false);

    int asked = 0;
    // Says no twice and yes from the third question on.
    rc.SetAbortTest([&] { return ++asked >= 3; });
    EXPECT_FALSE(rc.AbortDraw());
    EXPECT_FALSE(rc.AbortDraw());
    EXPECT_TRUE(rc.AbortDraw());
    EXPECT_TRUE(rc.AbortDraw());
    // Once the test has said yes the context remembers it: the fourth AbortDraw returned true
    // without asking again.
    EXPECT_EQ(asked, 3);
}

// ---------------------------------------------------------------- bitmaps

CLtBitmap TwoByTwo(bool transparent)
{
    CLtBitmap bitmap;
    // A fatal ASSERT returns without a value, which a function that returns a bitmap cannot do, so
    // this is an EXPECT.
    EXPECT_TRUE(bitmap.Create(2, 2, 32, 1, 0));
    QImage& image = bitmap.GetImage();
    // The image keeps premultiplied colours and setPixel writes the word as given, so the
    // conversion is made here: half-opaque red is stored as (128, 0, 0, 128). The top row is half
    // red and green, the bottom row blue and clear.
    image.setPixel(0, 0, qPremultiply(qRgba(255, 0, 0, 128)));
    image.setPixel(1, 0, qPremultiply(qRgba(0, 255, 0, 255)));
    image.setPixel(0, 1, qPremultiply(qRgba(0, 0, 255, 255)));
    image.setPixel(1, 1, qPremultiply(qRgba(0, 0, 0, 0)));
    // The pixels keep their alpha either way; the flag decides whether drawing takes notice of it.
    bitmap.SetTransparent(transparent);
    return bitmap;
}

TEST_F(RenderContextTest, DrawBitmapBlendsByAlphaAndFollowsTheRectangle)
{
    CBitmapRC rc(6, 2);
    rc.DrawBitmap(TwoByTwo(true), PxRect(0, 0, 2, 2));
    // Half-opaque red over white: red stays 255, while green and blue keep 255 * (255 - 128) / 255
    // = 127 of the background.
    EXPECT_TRUE(SameColour(Pixel(rc, 0, 0), qRgba(255, 127, 127, 255), 1));
    EXPECT_TRUE(SameColour(Pixel(rc, 1, 0), qRgba(0, 255, 0, 255)));
    EXPECT_TRUE(SameColour(Pixel(rc, 1, 1), White));
    // Reversed left and right edges mirror the bitmap (sampled smoothly, so
    // within a step).
    rc.DrawBitmap(TwoByTwo(true), PxRect(4, 0, 2, 2));
    // The source's right column now comes first: green from column 1 lands on pixel 2, and blue
    // from column 0 on pixel 3.
    EXPECT_TRUE(SameColour(Pixel(rc, 2, 0), qRgba(0, 255, 0, 255), 2));
    EXPECT_TRUE(SameColour(Pixel(rc, 3, 1), qRgba(0, 0, 255, 255), 2));
    // A bitmap that is not transparent ignores its alpha.
    rc.DrawBitmap(TwoByTwo(false), PxRect(4, 0, 6, 2));
    // Pixel (5, 1) comes from the clear source pixel, stored as zeros. With its alpha ignored it
    // paints solid black, where the transparent bitmap left white.
    EXPECT_EQ(qAlpha(Pixel(rc, 5, 1)), 255);
    EXPECT_TRUE(SameColour(Pixel(rc, 5, 1), qRgba(0, 0, 0, 255)));

    // Stretched 2x without smoothing: each source pixel becomes a 2x2 block.
    CBitmapRC big(4, 4);
    // With smoothing on, pixels near the inner borders would be mixtures, and the exact
    // comparisons below would not hold.
    big.SetBitmapSmoothing(0);
    big.DrawBitmap(TwoByTwo(true), PxRect(0, 0, 4, 4));
    EXPECT_TRUE(SameColour(Pixel(big, 3, 1), qRgba(0, 255, 0, 255)));
    EXPECT_TRUE(SameColour(Pixel(big, 1, 3), qRgba(0, 0, 255, 255)));
    EXPECT_TRUE(SameColour(Pixel(big, 3, 3), White));
}

TEST_F(RenderContextTest, BitmapsRefuseSizesTheyCannotHold)
{
    struct Case
    {
        int width, height, bpp;
    };
    // Each size fails for a reason of its own: an empty side, a negative side, a side too long
    // although the bitmap would be small, an area of 1,600,000,000 bytes at four bytes a pixel,
    // and a depth of 24 bits.
    const Case refused[] = {{0, 1, 32}, {5, -1, 32}, {40000, 1, 32}, {20000, 20000, 32}, {4, 4, 24}};
    for (const Case& c : refused) {
        CLtBitmap bitmap;
        EXPECT_FALSE(bitmap.Create(c.width, c.height, c.bpp, 1, 0)) << c.width << "x" << c.height;
        EXPECT_FALSE(bitmap.IsValid());
    }
    CLtBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(3, 2, 32, 1, 0));
    bitmap.Clear(255, 255, 255);
    EXPECT_EQ(bitmap.GetPixel(2, 1), qRgba(255, 255, 255, 255));
    bitmap.SetAlphaToValue(0);
    EXPECT_EQ(qAlpha(bitmap.GetPixel(0, 0)), 0);
    // Columns run from 0 to 2, so 3 is the first one past the edge; it throws and does not read
    // the neighbouring memory.
    EXPECT_THROW(bitmap.GetPixel(3, 0), CInvalidArgException);
    EXPECT_THROW(bitmap.SetResolution(0, 96), CInvalidArgException);
}

TEST_F(RenderContextTest, AlphaBitmapContextStartsClearAndHandsOverItsBitmap)
{
    CAlphaBitmapRC rc(1, 10, 10, 32);
    ASSERT_TRUE(rc.IsValid());
    EXPECT_EQ(rc.GetBitmap()->GetPixel(5, 5), qRgba(0, 0, 0, 0));
    EXPECT_FALSE(rc.GetBitmap()->IsTransparent());
    // The view maps a box onto the bitmap's pixels.
    rc.SetViewTransform(V2DLtGeneral(CRect(0, 0, 10, 10), CRect(1000, 1000, 2000, 2000)));
    rc.PushBrush(CFillSolid(MakeColourWord(255, 0, 0)));
    // The left edge, 1500, is halfway along the view's 1000..2000 and lands on pixel 5. Columns
    // 5..9 are filled and column 2 stays clear.
    rc.Rectangle(CRect(1500, 1000, 2000, 2000));
    // Needed before the bitmap is handed over: until this call it is not marked transparent, and a
    // bitmap without that mark is drawn as if it were opaque.
    rc.SetBitmapAlpha();
    // The caller now owns the bitmap and the context has none. Drawing further on the context must
    // do nothing, and above all not reach the detached pixels, as the last lines check.
    Kernel::CPtr<CLtBitmap> bitmap = rc.DetachBitmap();
    ASSERT_TRUE(bitmap);
    EXPECT_FALSE(rc.IsValid());
    EXPECT_TRUE(bitmap->IsTransparent());
    EXPECT_EQ(bitmap->GetPixel(7, 3), qRgba(255, 0, 0, 255));
    EXPECT_EQ(bitmap->GetPixel(2, 3), qRgba(0, 0, 0, 0));
    rc.Rectangle(CRect(0, 0, 2000, 2000));
    EXPECT_EQ(qAlpha(bitmap->GetPixel(2, 3)), 0);
}

// ---------------------------------------------------------------- text

TEST_F(RenderContextTest, TextExtentFollowsTheFaceMetrics)
{
    CBitmapRC rc(10, 10);
    LOGFONT font = GetDefaultGuiFont();
    // A negative height asks for the size of the em square, not of the whole cell: 12000 units, or
    // 16 pixels at 96 dpi.
    font.lfHeight = -12000;
    rc.PushFont(font);
    const CSize extent = rc.GetTextExtent(CString(u"XXX"));

    // Opened at a size of 12000 so that its advances, ascent and descent come out in document
    // units and compare directly. Hinting is off because it would shift the advances.
    QRawFont raw(QString::fromUtf8(DejaVuPath), 12000, QFont::PreferNoHinting);
    ASSERT_TRUE(raw.isValid());
    const QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("XXX"));
    double width = 0;
    for (const QPointF& advance : raw.advancesForGlyphIndexes(glyphs))
        width += advance.x();
    EXPECT_NEAR(extent.cx, width, 2);
    EXPECT_NEAR(extent.cy, raw.ascent() + raw.descent(), 2);

    // A positive height is the cell height.
    font.lfHeight = extent.cy;
    rc.PushFont(font);
    EXPECT_NEAR(rc.GetTextExtent(CString(u"XXX")).cx, extent.cx, 2);
    rc.PopFont();
    // A width stretches the text in proportion.
    font.lfWidth = 1000;
    rc.PushFont(font);
    const LONG narrow = rc.GetTextExtent(CString(u"XXX")).cx;
    rc.PopFont();
    font.lfWidth = 2000;
    rc.PushFont(font);
    EXPECT_NEAR(rc.GetTextExtent(CString(u"XXX")).cx, 2 * narrow, 2);
    // The width in a LOGFONT is an average over the face, and an X need not be average, so three
    // of them are held to 3000 give or take half.
    EXPECT_NEAR(narrow, 3 * 1000, 3 * 1000 / 2);
    rc.PopFont();
    rc.PopFont();
    // Both fonts are popped by now, so the context measures with its default one. An empty string
    // has no width but keeps the height of a line.
    EXPECT_EQ(rc.GetTextExtent(CString()), CSize(0, rc.GetTextExtent(CString(u"X")).cy));
}

TEST_F(RenderContextTest, FacesAreDrawnWithTheSubstituteTheFontMapGives)
{
    CBitmapRC rc(10, 10);
    const auto extent = [&](const char16_t* face) {
        LOGFONT font = GetDefaultGuiFont();
        font.lfHeight = -12000;
        font.lfFaceName = CString(face);
        rc.PushFont(font);
        // The letter i is narrow in a proportional face but takes a full cell in a monospaced one,
        // so the width tells which face was really used.
        const LONG width = rc.GetTextExtent(CString(u"iii")).cx;
        rc.PopFont();
        return width;
    };
    const LONG mono = extent(u"DejaVu Sans Mono");
    const LONG sans = extent(u"DejaVu Sans");
    // The checks below tell the faces apart by width alone and would prove nothing if the two were
    // close.
    ASSERT_GT(mono, sans + 1000);
    EXPECT_EQ(extent(u"Courier New"), mono);
    EXPECT_EQ(extent(u"No Such Face"), sans);

    LOGFONT missing = GetDefaultGuiFont();
    missing.lfFaceName = CString(u"No Such Face");
    LOGFONT substitute = missing;
    substitute.lfFaceName = CString(u"DejaVu Sans Mono");
    // The entry starts with the face to be replaced; the face added after it is the substitute.
    VCMappedFonts entry{VCMappedFont(missing)};
    entry.Add(VCMappedFont(substitute));
    VCFontMap map;
    map.SetMap(entry);
    rc.SetFontMap(&map);
    EXPECT_EQ(extent(u"No Such Face"), mono);
    // The context was given a pointer to a local map that is destroyed before the context is, so
    // it is taken back here. The default substitute then applies again.
    rc.SetFontMap(nullptr);
    EXPECT_EQ(extent(u"No Such Face"), sans);
}

TEST_F(RenderContextTest, CentredTextSitsOnThePointInTheBrush)
{
    CBitmapRC rc(80, 40);
    LOGFONT font = GetDefaultGuiFont();
    font.lfHeight = -12000;
    font.lfWeight = FW_BOLD;
    rc.PushFont(font);
    // Without a brush the text paints nothing.
    rc.TextOutW(PxRect(40, 20, 0, 0).TopLeft(), CString(u"XXX"), 36);
    EXPECT_TRUE(InkBox(rc, White).isEmpty());
    rc.PushBrush(CFillSolid(MakeColourWord(0, 0, 0)));
    // PxRect serves only to turn the point (40, 20) into document units; its right and bottom are
    // not used.
    rc.TextOutW(PxRect(40, 20, 0, 0).TopLeft(), CString(u"XXX"), 36);
    const QRect ink = InkBox(rc, White);
    ASSERT_FALSE(ink.isEmpty());
    const CSize extent = rc.LPtoDP(rc.GetTextExtent(CString(u"XXX")));
    // The centre of a QRect is a pixel index, and the middle of that pixel lies half a pixel
    // further on, hence the 0.5.
    EXPECT_NEAR(ink.center().x() + 0.5, 40, 1.5);
    EXPECT_NEAR(ink.width(), extent.cx, 3);
    // Capitals sit above the baseline; the cell's middle lies between them.
    EXPECT_LT(ink.top(), 20);
    EXPECT_GT(ink.bottom(), 20);
    // Two alignments for the same axis contradict each other, so the call is refused and neither
    // is preferred. The next check does the same for the vertical axis.
    EXPECT_THROW(rc.TextOutW(CPoint(), CString(u"X"),
                             CRenderContextStack::AlignRight | CRenderContextStack::AlignCentre),
                 CInvalidArgException);
    EXPECT_THROW(rc.TextOutW(CPoint(), CString(u"X"),
                             CRenderContextStack::AlignBottom | CRenderContextStack::AlignMiddle),
                 CInvalidArgException);
    EXPECT_THROW(rc.TextOutW(CPoint(), CString(u"X"), 1), CInvalidArgException);
}

// ---------------------------------------------------------------- threads

// A scene that uses every kind of drawing.
void DrawScene(CRenderContextStack& rc)
{
    LOGFONT font = GetDefaultGuiFont();
    font.lfHeight = -9000;
    rc.PushFont(font);
    rc.PushWorldTransform(V2DLtTranslate(30 * Px, 20 * Px));
    rc.PushWorldTransform(V2DLtRotate(2500));
    V2DCurve shape;
    shape.AddRect(PxRect(-20, -12, 20, 12));
    V2DPolyCurve curves;
    curves.AddCurve(shape);
    // Pushed after the move and the turn, so the clip is turned along with the shapes drawn inside
    // it.
    rc.PushClipCurveAreaFeather(curves, 3 * Px);
    rc.PushBrush(CFillSolid(MakeColourWord(30, 90, 200)), CTransparencyFlat(180));
    rc.PushPen(CFillSolid(MakeColourWord(200, 20, 20)), CTransparency::GetNull(), CLineStyleSolid(1500));
    rc.Rectangle(PxRect(-15, -8, 15, 8));
    rc.DrawBitmap(TwoByTwo(true), PxRect(-10, -6, 0, 4));
    rc.PopPen();
    rc.PopBrush();
    // The clip and both transforms are still in force, so the text is turned and feathered as
    // well.
    rc.PushBrush(CFillSolid(MakeColourWord(0, 0, 0)));
    rc.TextOutW(CPoint(0, 0), CString(u"Tessary"), 36);
    rc.PopBrush();
    rc.PopClipArea();
    rc.PopWorldTransform();
    rc.PopWorldTransform();
    rc.PopFont();
}

TEST_F(RenderContextTest, SecondThreadDrawsTheSamePixels)
{
    CBitmapRC main(60, 40);
    DrawScene(main);
    // Declared outside the worker so that the bitmap outlives it. The main thread reads it only
    // after the join, so no lock is needed.
    Kernel::CPtr<CLtBitmap> other;
    std::thread worker([&] {
        CBitmapRC rc(60, 40);
        DrawScene(rc);
        // The context ends with this lambda, so the bitmap is detached to carry the pixels out.
        other = rc.DetachBitmap();
    });
    worker.join();
    ASSERT_TRUE(other);
    // Two blank images would compare equal too, so first make sure that the scene painted
    // something.
    EXPECT_FALSE(InkBox(main, White).isEmpty());
    // Compares the whole images without any tolerance: the thread must make no difference, not
    // even at antialiased edges.
    EXPECT_TRUE(main.GetBitmap()->GetImage() == other->GetImage());
}

} // namespace
