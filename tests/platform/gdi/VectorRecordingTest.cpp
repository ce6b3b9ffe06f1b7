/*
 * Draws into a recording render context and checks the list of shapes it gives back. Transforms,
 * brushes, pens, fonts and clips are pushed before drawing, apply to what is drawn after them, and
 * are popped in reverse order. Each test then reads GetShapes, where a shape is a set of curves in
 * world units with a brush, or with none if it is only a line. Rectangles, curves, text and
 * bitmaps all end up in that one form.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/render/CVectorRC.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"

using namespace VorelGDI;

namespace {

constexpr int Px = 750;

V2DCurve OpenLine()
{
    V2DCurve curve;
    // Two lines at a right angle, so three points, with the end never joined to the start.
    curve.StartCurve(CPoint(0, 0));
    curve.AddLine(CPoint(10 * Px, 0));
    curve.AddLine(CPoint(10 * Px, 10 * Px));
    return curve;
}

} // namespace

TEST(VectorRecordingTest, ShapesComeInDrawingOrderInWorldUnitsWithTheirBrushes)
{
    CVectorRC rc;
    const CFillSolid red(MakeColourWord(255, 0, 0));
    const CTransparencyFlat half(128);
    rc.PushWorldTransform(V2DLtTranslate(1000, 2000));
    rc.PushBrush(red, half);
    rc.PushPen(CFillSolid(MakeColourWord(0, 0, 255)), CTransparency::GetNull(), CLineStyleSolid(Px));
    rc.Rectangle(CRect(0, 0, 3000, 4000));
    rc.PopPen();
    rc.PopBrush();
    // Pushed inside the translation, so the scale applies first: 100 * 2 + 1000 = 1200 and 100 * 2
    // + 2000 = 2200. In the other order the left edge would be at 2000 instead of 1000.
    rc.PushWorldTransform(V2DLtScale(2, 2));
    rc.PushBrush(CFillSolid(MakeColourWord(0, 255, 0)));
    rc.Rectangle(CRect(0, 0, 100, 100));
    rc.PopBrush();
    rc.PopWorldTransform();
    rc.PopWorldTransform();

    const auto& shapes = rc.GetShapes();
    ASSERT_EQ(shapes.size(), 2u);
    // Filled and stroked at once is one shape.
    ASSERT_TRUE(shapes[0].brush);
    EXPECT_TRUE(shapes[0].brush->GetFill() == red);
    EXPECT_TRUE(shapes[0].brush->GetTransparency() == half);
    EXPECT_EQ(shapes[0].curves.GetBBox(), CRect(1000, 2000, 4000, 6000));
    EXPECT_TRUE(shapes[0].curves.IsClosed());
    ASSERT_TRUE(shapes[1].brush);
    EXPECT_TRUE(shapes[1].brush->GetFill() == CFillSolid(MakeColourWord(0, 255, 0)));
    EXPECT_EQ(shapes[1].curves.GetBBox(), CRect(1000, 2000, 1200, 2200));
    // The recording holds its own copies of the fills pushed.
    EXPECT_NE(&shapes[0].brush->GetFill(), &red);
}

TEST(VectorRecordingTest, AnOpenCurveIsALineWithoutABrushUnlessOpenCurvesAreFilled)
{
    V2DPolyCurve curves;
    curves.AddCurve(OpenLine());
    for (const bool fillOpen : {false, true}) {
        SCOPED_TRACE(fillOpen);
        CVectorRC rc;
        // The only setting that differs between the two rounds; curve, brush and pen are the same
        // in both.
        rc.SetFillUnclosedCurves(fillOpen);
        rc.PushBrush(CFillSolid(MakeColourWord(255, 0, 0)));
        rc.PushPen(CFillSolid(MakeColourWord(0, 0, 0)), CTransparency::GetNull(), CLineStyleSolid(Px));
        rc.DrawPolyCurve(curves);
        rc.PopPen();
        rc.PopBrush();
        // Each curve once: filled with the brush, or else a line.
        const auto& shapes = rc.GetShapes();
        ASSERT_EQ(shapes.size(), 1u);
        if (fillOpen) {
            ASSERT_TRUE(shapes[0].brush);
            // The curve passed in is open, so the filled shape is recorded as a closed one.
            EXPECT_TRUE(shapes[0].curves.IsClosed());
        } else {
            EXPECT_FALSE(shapes[0].brush);
            EXPECT_FALSE(shapes[0].curves.IsClosed());
            EXPECT_EQ(shapes[0].curves.GetCurve(0).GetPointCount(), 3);
        }
        // The box is that of the curve's points in both rounds. It does not grow by the width of
        // the pen.
        EXPECT_EQ(shapes[0].curves.GetBBox(), CRect(0, 0, 10 * Px, 10 * Px));
    }
}

TEST(VectorRecordingTest, TextIsRecordedAsGlyphOutlinesAndNothingIsClippedAway)
{
    CVectorRC rc;
    LOGFONT font = GetDefaultGuiFont();
    // A negative lfHeight gives the height of the characters themselves, without the internal
    // leading.
    font.lfHeight = -12000;
    rc.PushFont(font);
    rc.PushBrush(CFillSolid(MakeColourWord(0, 0, 0)));
    // A clip elsewhere hides nothing from a recording.
    rc.PushClipArea(CRect(-100, -100, -50, -50));
    const CString text(u"Ho");
    // One advance for each character, in the order of the text, so the line is 18000 wide in all.
    // The right-hand limit below comes from this sum.
    const int advances[] = {9000, 9000};
    rc.ExtTextOut(CPoint(5000, 5000), text, advances, 2, nullptr, 0, false);
    rc.PopClipArea();
    rc.PopBrush();
    rc.PopFont();

    const auto& shapes = rc.GetShapes();
    // Both letters share one brush and come as a single shape, not as one shape for each glyph.
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_TRUE(shapes[0].brush);
    // "H" has two stems and a bar in one outline, "o" an outer and an inner.
    EXPECT_GE(shapes[0].curves.GetCount(), 3);
    EXPECT_TRUE(shapes[0].curves.IsClosed());
    const CRect box = shapes[0].curves.GetBBox();
    EXPECT_GE(box.left, 5000);
    EXPECT_LE(box.right, 5000 + 18000);
    EXPECT_GE(box.top, 5000);
    EXPECT_LE(box.bottom, 5000 + 12000 * 2);
    // Wider than one advance, which shows that the second letter was moved on by the first one's
    // advance and not drawn on top of it.
    EXPECT_GT(box.Width(), 9000);
}

TEST(VectorRecordingTest, ABitmapIsItsRectangleWithAPictureFillPlacedOnIt)
{
    QImage image(4, 2, QImage::Format_ARGB32_Premultiplied);
    // A single colour throughout, so the pixel compared below does not depend on how the picture
    // is turned or scaled.
    image.fill(qRgb(10, 200, 30));
    const CLtBitmap bitmap(image);
    CVectorRC rc;
    rc.PushWorldTransform(V2DLtTranslate(500, 0));
    rc.DrawBitmap(bitmap, CRect(0, 0, 4 * Px, 2 * Px));
    rc.PopWorldTransform();

    const auto& shapes = rc.GetShapes();
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_TRUE(shapes[0].brush);
    EXPECT_EQ(shapes[0].curves.GetBBox(), CRect(500, 0, 500 + 4 * Px, 2 * Px));
    // The kind is checked first because the static_cast below is only valid for a bitmap fill.
    ASSERT_EQ(shapes[0].brush->GetFill().GetKind(), CFill::Kind::Bitmap);
    const auto& fill = static_cast<const CFillBitmap&>(shapes[0].brush->GetFill());
    ASSERT_TRUE(fill.GetBitmap());
    const auto* pixels = dynamic_cast<const CLtBitmap*>(fill.GetBitmap().get());
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->GetImage().pixel(3, 1), qRgb(10, 200, 30));
    // The picture's corners follow the world transform with the rectangle.
    EXPECT_EQ(fill.GetThird(), CPoint(500, 0));
    // A recording has no device edge, so even a rectangle far from everything drawn counts as
    // visible. A caller that skips invisible drawing would otherwise leave shapes out.
    EXPECT_TRUE(rc.RectVisible(CRect(-1000000, -1000000, -999000, -999000)));
}
