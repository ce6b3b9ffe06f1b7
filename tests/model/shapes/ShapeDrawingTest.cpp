#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include <QImage>

#include "support/WhiteImage.h"
#include "../GoldenImage.h"
#include "ShapeTestSupport.h"
#include "model/shapes/ArcObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/geom/V2DQuickShapesLibrary.h"

using namespace ShapeTest;
using VorelGDI::CRenderContextStack;

namespace {

// Colour words are 0x00BBGGRR.
constexpr DWORD kRed = 0x0000FF;
constexpr DWORD kBlue = 0xFF0000;
constexpr DWORD kBlack = 0;

bool IsWhite(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

bool IsReddish(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
}

// Draws the object at its place, offset by (x, y) pixels.
void Draw(CRenderContextStack& context, DrawObject& object, int x, int y)
{
    context.PushWorldTransform(V2DLtTranslate(x * kPx, y * kPx));
    context.PushWorldTransform(object.GetLocalTransform());
    object.Render(context);
    context.PopWorldTransform();
    context.PopWorldTransform();
}

// The flag has no setter of its own (the brush setter sets it), so a curve
// with a brush and the flag off comes from the property form, as older
// documents give it.
std::unique_ptr<PolyCurveObject> OpenFilledCurve(bool fillOpen)
{
    PolyCurveObject curve;
    curve.SetCurve(Curves({Polyline({{0, 0}, {20 * kPx, 40 * kPx}, {40 * kPx, 0}})}));
    SetSolidBrush(curve, kRed);
    SetLine(curve, kBlack, 2 * kPx);
    VCClassPropertySession session(nullptr, true, false);
    IClassProperty* node = session.GetRoot()->AddChild(u"curve");
    curve.GetProperties(node);
    node->SetValue(u"FillOpenCurve", CVariant(fillOpen));
    auto read = std::make_unique<PolyCurveObject>();
    read->SetProperties(node);
    return read;
}

} // namespace

TEST(ShapeDrawingTest, OpenCurvesFillOnlyWithTheFlag)
{
    QImage image = WhiteImage(100, 50);
    CRenderContextStack context(image, 96);
    auto filled = OpenFilledCurve(true);
    auto unfilled = OpenFilledCurve(false);
    ASSERT_TRUE(filled->GetFillOpenCurve());
    ASSERT_FALSE(unfilled->GetFillOpenCurve());
    Draw(context, *filled, 5, 5);
    Draw(context, *unfilled, 55, 5);
    // Inside the "V": the brush with the flag, paper without it.
    EXPECT_TRUE(IsReddish(image, 25, 15));
    EXPECT_TRUE(IsWhite(image, 75, 15));
    // The setting of the context is left as it was.
    EXPECT_FALSE(context.GetFillUnclosedCurves());
    ExpectMatchesGolden(image, "polycurve-fill-open.png");
}

TEST(ShapeDrawingTest, ArcsDrawTheirSweepAndPiesTheirSlice)
{
    QImage image = WhiteImage(100, 50);
    CRenderContextStack context(image, 96);
    // Three quarters of a circle of 20 pixels radius, from the right going
    // down (towards +y).
    for (bool pie : {false, true}) {
        ArcObject arc;
        arc.SetArc(CPoint(20 * kPx, 20 * kPx), 20 * kPx, 20 * kPx, 0, 1.5 * std::numbers::pi, 0, pie);
        SetSolidBrush(arc, kBlue);
        SetLine(arc, kBlack, 2 * kPx);
        Draw(context, arc, pie ? 55 : 5, 5);
    }
    // A brush sets the open-curve flag, so the open arc fills up to its
    // chord; the pie fills its slice and leaves the missing quarter (upper
    // right, between 270 and 360 degrees), which the chord crosses.
    auto isBlue = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80;
    };
    EXPECT_TRUE(isBlue(25, 25));
    EXPECT_TRUE(isBlue(70, 32));
    EXPECT_TRUE(isBlue(33, 17));
    EXPECT_TRUE(IsWhite(image, 83, 17));
    EXPECT_TRUE(IsWhite(image, 38, 12));
    ExpectMatchesGolden(image, "arc-and-pie.png");
}

TEST(ShapeDrawingTest, EveryCatalogueShapeAtItsDefaultsAndARoundedRectangle)
{
    constexpr int cell = 40;
    constexpr int columns = 8;
    const int count = V2DQuickShapesLibrary::Count + 1;
    QImage image = WhiteImage(cell * columns, cell * ((count + columns - 1) / columns));
    CRenderContextStack context(image, 96);
    for (int i = 0; i < count; ++i) {
        QuickShape shape;
        const bool rounded = i == V2DQuickShapesLibrary::Count;
        shape.SetShapeType(rounded ? 0 : i);
        shape.SetSize(CSize(32 * kPx, 28 * kPx));
        if (rounded) {
            V2DQuickShapeParam corner = shape.GetParam(0);
            corner.SetValue(250);
            shape.SetParam(0, corner);
        }
        SetSolidBrush(shape, i % 2 ? kRed : kBlue);
        SetLine(shape, kBlack, kPx);
        ASSERT_FALSE(shape.GetShapeOutline().IsEmpty()) << i;
        const int x = (i % columns) * cell + 4;
        const int y = (i / columns) * cell + 6;
        Draw(context, shape, x, y);
        // Every shape covers a good part of its box with brush or line.
        int covered = 0;
        for (int py = y; py < y + 28; ++py) {
            for (int px = x; px < x + 32; ++px)
                covered += IsWhite(image, px, py) ? 0 : 1;
        }
        EXPECT_GT(covered, 32 * 28 / 5) << "shape " << i;
    }
    ExpectMatchesGolden(image, "quick-shapes.png");
}
