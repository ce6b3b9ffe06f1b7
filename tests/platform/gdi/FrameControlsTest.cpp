/*
 * Draws edges and control parts into small bitmaps and compares single pixels with the named
 * colours. Rectangles are written in pixels and turned into document units by Pixels, and COLORREF
 * values are turned into image colours by Grey. Draw renders one control into an image that
 * outlives its context. Pixels that no part should touch are expected to stay white.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <thread>

#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/FrameControls.h"

namespace {

using VorelGDI::CBitmapRC;
using VorelGDI::CLtBitmap;

constexpr LONG kPixel = 750; // document units per pixel at 96 dpi

// The right and bottom edges are exclusive: Pixels(1, 1, 11, 11) runs from 750 to 8250 units and
// covers pixels 1 to 10.
RECT Pixels(int left, int top, int right, int bottom)
{
    return RECT{left * kPixel, top * kPixel, right * kPixel, bottom * kPixel};
}

// A COLORREF has red in its low byte while qRgb takes red first, so the channels are picked out
// one by one. The result has alpha 255 and is right for any colour, not only for greys.
QRgb Grey(COLORREF colour)
{
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QImage Draw(int width, int height, UINT type, UINT state)
{
    CBitmapRC rc(width, height);
    RECT rect = Pixels(0, 0, width, height);
    // An EXPECT and not an ASSERT, because ASSERT returns without a value and so works only in
    // void functions.
    EXPECT_TRUE(DrawFrameControl(rc, rect, type, state));
    // The copy is deep, since the bitmap belongs to the context, which goes away on return.
    return rc.GetBitmap()->GetImage().copy();
}

// The number of pixels of the colour in a row.
int CountInRow(const QImage& image, int y, QRgb colour)
{
    int count = 0;
    // The alpha is forced to 255 before comparing, because the colours made by Grey carry that
    // alpha and the stored pixels need not.
    for (int x = 0; x < image.width(); ++x)
        count += (image.pixel(x, y) | 0xFF000000) == colour;
    return count;
}

} // namespace

TEST(FrameControls, EdgesShadeTopLeftAndBottomRightAndAdjust)
{
    // The four colours run from the outer left and top line inwards, then from the inner right and
    // bottom line outwards.
    struct Case
    {
        UINT edge;
        COLORREF outerTopLeft, innerTopLeft, innerBottomRight, outerBottomRight;
    };
    const Case cases[] = {
        {EDGE_SUNKEN, kShadowColour, kDarkShadowColour, kLightColour, kHighlightColour},
        {EDGE_RAISED, kLightColour, kHighlightColour, kShadowColour, kDarkShadowColour},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.edge);
        CBitmapRC rc(12, 12);
        // The rectangle covers pixels 1 to 10, so the outer lines lie at 1 and 10, the inner ones
        // at 2 and 9, and pixel 0 is outside.
        RECT rect = Pixels(1, 1, 11, 11);
        EXPECT_TRUE(DrawEdge(rc, rect, test.edge, BF_RECT | BF_ADJUST));
        const CLtBitmap* bitmap = rc.GetBitmap();
        EXPECT_EQ(bitmap->GetPixel(1, 5), Grey(test.outerTopLeft));
        EXPECT_EQ(bitmap->GetPixel(5, 1), Grey(test.outerTopLeft));
        EXPECT_EQ(bitmap->GetPixel(2, 5), Grey(test.innerTopLeft));
        EXPECT_EQ(bitmap->GetPixel(9, 5), Grey(test.innerBottomRight));
        EXPECT_EQ(bitmap->GetPixel(5, 10), Grey(test.outerBottomRight));
        // Inside and outside stay as they were.
        EXPECT_EQ(bitmap->GetPixel(5, 5), qRgb(255, 255, 255));
        EXPECT_EQ(bitmap->GetPixel(0, 0), qRgb(255, 255, 255));
        // BF_ADJUST takes off the two lines drawn on each side: 1 + 2 = 3 and 11 - 2 = 9.
        EXPECT_EQ(CRect(rect), CRect(Pixels(3, 3, 9, 9)));
    }

    // Only the sides asked for; the middle when asked.
    CBitmapRC rc(12, 12);
    RECT rect = Pixels(1, 1, 11, 11);
    DrawEdge(rc, rect, EDGE_SUNKEN, BF_TOP | BF_MIDDLE);
    EXPECT_EQ(rc.GetBitmap()->GetPixel(5, 1), Grey(kShadowColour));
    // The left side was not asked for, so the middle's face colour reaches out to column 1.
    EXPECT_EQ(rc.GetBitmap()->GetPixel(1, 5), Grey(kFaceColour));
    // Without BF_ADJUST the rectangle comes back unchanged.
    EXPECT_EQ(CRect(rect), CRect(Pixels(1, 1, 11, 11)));
}

TEST(FrameControls, CheckBoxAndRadioShowTheirState)
{
    // What shows beside the mark and where the mark would be. In the unchecked rows both are the
    // same colour, which means that no mark is drawn.
    struct Case
    {
        UINT state;
        QRgb inside, glyph;
    };
    const Case cases[] = {
        {0, Grey(kWindowColour), Grey(kWindowColour)},
        {DFCS_CHECKED, Grey(kWindowColour), Grey(kGlyphColour)},
        {DFCS_CHECKED | DFCS_INACTIVE, Grey(kFaceColour), Grey(kInactiveGlyphColour)},
        {DFCS_PUSHED, Grey(kFaceColour), Grey(kFaceColour)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.state);
        // A 13-pixel box at the left, centred on the 21-pixel height: its
        // inside starts 2 pixels in.
        const QImage check = Draw(20, 21, DFC_BUTTON, DFCS_BUTTONCHECK | test.state);
        EXPECT_EQ(check.pixel(0, 10), Grey(kShadowColour));
        // Centring puts the top of the box at (21 - 13) / 2 = 4, so row 4 is its upper edge.
        EXPECT_EQ(check.pixel(5, 4), Grey(kShadowColour));
        EXPECT_EQ(check.pixel(1, 10), Grey(kDarkShadowColour));
        EXPECT_EQ(check.pixel(5, 8) | 0xFF000000, test.inside);
        EXPECT_EQ(check.pixel(5, 12) | 0xFF000000, test.glyph); // the tick's lowest point
        // Right of the box the rectangle is untouched.
        EXPECT_EQ(check.pixel(17, 10), qRgb(255, 255, 255));

        const QImage radio = Draw(12, 12, DFC_BUTTON, DFCS_BUTTONRADIO | test.state);
        // The dot covers the centre, while column 3 lies between the dot and the rim.
        EXPECT_EQ(radio.pixel(6, 6) | 0xFF000000, test.glyph);
        EXPECT_EQ(radio.pixel(3, 6) | 0xFF000000, test.inside);
        // The corners lie outside the circle.
        EXPECT_EQ(radio.pixel(0, 0), qRgb(255, 255, 255));
    }
}

TEST(FrameControls, ButtonsRiseAndSinkAndArrowsPointTheirWay)
{
    const QImage up = Draw(20, 20, DFC_BUTTON, DFCS_BUTTONPUSH);
    EXPECT_EQ(up.pixel(0, 10), Grey(kLightColour));
    EXPECT_EQ(up.pixel(19, 10), Grey(kDarkShadowColour));
    EXPECT_EQ(up.pixel(10, 10), Grey(kFaceColour));
    // Pushed, the button swaps its edges: the left turns from light to shadow and the right from
    // dark shadow to highlight.
    const QImage down = Draw(20, 20, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
    EXPECT_EQ(down.pixel(0, 10), Grey(kShadowColour));
    EXPECT_EQ(down.pixel(19, 10), Grey(kHighlightColour));

    struct Case
    {
        UINT kind;
        bool pointsDown;
    };
    for (const Case test : {Case{DFCS_SCROLLDOWN, true}, Case{DFCS_SCROLLCOMBOBOX, true}, Case{DFCS_SCROLLUP, false}}) {
        SCOPED_TRACE(test.kind);
        const QImage arrow = Draw(18, 18, DFC_SCROLL, test.kind);
        // The first and last rows with glyph pixels are the two ends of the arrow. The end with
        // more pixels is its base and the other its tip.
        int first = -1, last = -1;
        for (int y = 0; y < 18; ++y) {
            if (CountInRow(arrow, y, Grey(kGlyphColour)) > 0) {
                if (first < 0)
                    first = y;
                last = y;
            }
        }
        ASSERT_GE(first, 0);
        ASSERT_GT(last, first);
        const int top = CountInRow(arrow, first, Grey(kGlyphColour));
        const int bottom = CountInRow(arrow, last, Grey(kGlyphColour));
        EXPECT_EQ(top > bottom, test.pointsDown);
        // The tip is a single pixel, whichever way the arrow points.
        EXPECT_EQ(std::min(top, bottom), 1);
    }

    CBitmapRC rc(4, 4);
    RECT rect = Pixels(0, 0, 4, 4);
    // A type that the function does not draw is reported by false.
    EXPECT_FALSE(DrawFrameControl(rc, rect, 7, 0));
}

TEST(FrameControls, DrawTheSameOffTheUserInterfaceThread)
{
    const QImage here = Draw(60, 22, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    QImage there;
    std::thread worker([&there] { there = Draw(60, 22, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED); });
    // The join comes before there is read, so the two threads never use the image at the same
    // time.
    worker.join();
    EXPECT_EQ(here, there);
}
