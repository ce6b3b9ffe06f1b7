/*
 * Builds each kind of layer effect on a 20 by 20 square and checks where it paints and with what
 * colour. Positions are in object coordinates: the square covers 0 to 19, and negative values lie
 * left of it or above. A test sets up an effect, puts it in a CLayerEffects, calls Build and reads
 * pixels back. Passing true to Build asks for the effects without the object, so that what the
 * effect painted can be measured by itself. GetVisibleArea is compared with the painted result, as
 * callers size their bitmaps by it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "EffectsTestSupport.h"
#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CColourFillEffect.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CInnerGlowEffect.h"
#include "platform/raster/CInnerShadowEffect.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/COutlineEffect.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"

using namespace RasterTest;
using std::numbers::pi;

namespace {

const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGrey = qRgb(128, 128, 128);

// Without blur and at full opacity the shadow is an exact copy of the object's shape, so tests can
// compare whole rectangles instead of allowing for a soft edge.
CShadowEffect HardShadow(double angle, double distance)
{
    CShadowEffect shadow;
    shadow.SetRadius(0);
    shadow.SetOpacity(255);
    shadow.SetColour(0x000000);
    shadow.SetAngleAndDistance(angle, distance);
    return shadow;
}

} // namespace

TEST(EffectKinds, DropShadowLandsAwayFromTheLight)
{
    struct Case
    {
        double angle, distance;
        QPoint offset;
    };
    // The angle points to the light and y grows downwards, so the shadow moves by (-cos, sin)
    // times the distance. At 3 pi / 4 and 14.14 that is (10, 10); at 0 and 8 it is (-8, 0).
    const Case cases[] = {
        {3 * pi / 4, 10 * std::sqrt(2.0), {10, 10}}, // light from the top left
        {0, 8, {-8, 0}},                             // light from the right
        {pi / 2, 5, {0, 5}},                         // light from above
        {pi, 6, {6, 0}},
        {3 * pi / 2, 7, {0, -7}},
    };
    for (const Case& c : cases) {
        CLayerEffects effects;
        effects.SetEffect(HardShadow(c.angle, c.distance));
        const QImage target = Build(effects, Square(kBlue), true);
        const QRect expected = QRect(0, 0, 20, 20).translated(c.offset);
        EXPECT_EQ(Coverage(target), expected) << c.angle;
        EXPECT_EQ(qAlpha(At(target, expected.center().x(), expected.center().y())), 255);
        EXPECT_FALSE(effects.IsObjectDrawn());
        const CRect area = effects.GetVisibleArea(CRect(0, 0, 20, 20));
        const QRect united = expected.united(QRect(0, 0, 20, 20));
        // QRect's right and bottom name the last pixel inside, CRect's the first one outside,
        // hence the + 1.
        EXPECT_EQ(area, CRect(united.left(), united.top(), united.right() + 1, united.bottom() + 1));
    }
}

TEST(EffectKinds, DropShadowSitsBehindTheObjectAndTurnsWithThePage)
{
    CLayerEffects effects;
    effects.SetEffect(HardShadow(pi / 2, 5)); // falls 5 down
    QImage target = Build(effects, Square(kBlue));
    EXPECT_EQ(At(target, 10, 10), kBlue) << "the object covers its shadow";
    // The shadow covers rows 5 to 24 and the object ends at 19, so row 22 shows shadow alone.
    EXPECT_EQ(qAlpha(At(target, 10, 22)), 255);
    EXPECT_TRUE(effects.IsObjectDrawn());

    // An object turned a quarter anticlockwise: the page's "down" is its "right".
    effects.SetRotation(pi / 2);
    target = Build(effects, Square(kBlue), true);
    // The fall of (0, 5) on the page becomes (-5, 0) in the turned object's own coordinates.
    EXPECT_EQ(Coverage(target), QRect(-5, 0, 20, 20));
}

TEST(EffectKinds, ScaleMultipliesLengths)
{
    CLayerEffects effects;
    effects.SetEffect(HardShadow(pi / 2, 5));
    // Only the effect's lengths are scaled. The object is taken as already in device pixels, so
    // the shadow keeps its 20 by 20 size.
    effects.SetScale(300.0 / 96.0);
    const QImage target = Build(effects, Square(kBlue), true);
    EXPECT_EQ(Coverage(target), QRect(0, 16, 20, 20)); // 5 * 3.125 rounds to 16
}

TEST(EffectKinds, ShadowScaleAndShearKeepTheBottomEdge)
{
    CShadowEffect shadow = HardShadow(0, 0);
    shadow.SetScaleY(0.5);
    CLayerEffects effects;
    effects.SetEffect(shadow);
    const QImage target = Build(effects, Square(kBlue), true);
    // Half of 20 rows is 10, and with the bottom edge fixed they are rows 10 to 19.
    EXPECT_EQ(Coverage(target), QRect(0, 10, 20, 10));
}

TEST(EffectKinds, OuterGlowReachesItsSizeAndNoFurther)
{
    for (double radius : {4.0, 8.0}) {
        COuterGlowEffect glow;
        glow.SetRadius(radius);
        glow.SetOpacity(255);
        CLayerEffects effects;
        effects.SetEffect(glow);
        const QImage target = Build(effects, Square(kBlue), true);
        const int reach = CAlphaBlur::Reach(radius);
        EXPECT_EQ(effects.GetVisibleArea(CRect(0, 0, 20, 20)), CRect(-reach, -reach, 20 + reach, 20 + reach));
        // Containment is enough here, because the outermost pixels of the blur may round to
        // nothing while the visible area still allows for them.
        EXPECT_TRUE(QRect(-reach, -reach, 20 + 2 * reach, 20 + 2 * reach).contains(Coverage(target)));
        EXPECT_GT(qAlpha(At(target, -reach / 2, 10)), 0);
        EXPECT_GT(qAlpha(At(target, 10, 20 + reach / 2)), 0);
        EXPECT_EQ(qAlpha(At(target, -reach - 1, 10)), 0);
        // Yellow by default; fading out from the edge.
        EXPECT_GT(qAlpha(At(target, -1, 10)), qAlpha(At(target, -reach / 2, 10)));
        EXPECT_GT(qRed(At(target, -1, 10)), qBlue(At(target, -1, 10)));
    }
}

TEST(EffectKinds, IntensityStrengthensTheBlurredEdge)
{
    COuterGlowEffect glow;
    glow.SetRadius(8);
    glow.SetOpacity(255);
    CLayerEffects weak;
    weak.SetEffect(glow);
    // The first set keeps its own copy, so raising the intensity now affects only the second.
    glow.SetIntensity(4);
    CLayerEffects strong;
    strong.SetEffect(glow);
    const QImage a = Build(weak, Square(kBlue), true);
    const QImage b = Build(strong, Square(kBlue), true);
    // Four pixels out, the blur is only partly opaque and has room to grow; close to the edge both
    // could already be near the limit.
    EXPECT_GT(qAlpha(At(b, -4, 10)), qAlpha(At(a, -4, 10)));
}

TEST(EffectKinds, BevelLightsTheSideFacingTheLight)
{
    CLayerEffects effects;
    effects.SetEffect(CBevelEffect()); // light from the top left
    const QImage target = Build(effects, Square(kGrey));
    // The margins of 10 levels are measured from the untouched grey, so each side has to be
    // clearly lit or shaded.
    const int flat = Grey(kGrey);
    EXPECT_GT(Grey(At(target, 1, 10)), flat + 10) << "left edge";
    EXPECT_GT(Grey(At(target, 10, 1)), flat + 10) << "top edge";
    EXPECT_LT(Grey(At(target, 18, 10)), flat - 10) << "right edge";
    EXPECT_LT(Grey(At(target, 10, 18)), flat - 10) << "bottom edge";
    EXPECT_EQ(At(target, 10, 10), kGrey) << "the flat middle is untouched";
    EXPECT_EQ(qAlpha(At(target, -1, 10)), 0) << "an inner bevel stays on the object";

    CBevelEffect outer;
    // The outer style paints outside the square and must leave the object's middle exactly as it
    // was.
    outer.SetStyle(CBevelEffect::OuterBevel);
    effects.SetEffect(outer);
    const QImage around = Build(effects, Square(kGrey));
    EXPECT_GT(qAlpha(At(around, -2, 10)), 0);
    EXPECT_EQ(At(around, 10, 10), kGrey);
    EXPECT_EQ(outer.GetStyleName(), CString(u"Outer Bevel"));
}

TEST(EffectKinds, StrokeWidthAndAlignment)
{
    struct Case
    {
        int alignment;
        double width;
        int firstStroke, lastStroke; // object x of the stroked pixels on row 10
    };
    // Widths are in whole pixels counted from the object's edge between x = -1 and x = 0. A
    // centred stroke of 4 puts two pixels on each side, -2 and -1, then 0 and 1.
    const Case cases[] = {
        {COutlineEffect::Outer, 3, -3, -1},
        {COutlineEffect::Inner, 3, 0, 2},
        {COutlineEffect::Center, 4, -2, 1},
    };
    for (const Case& c : cases) {
        COutlineEffect outline;
        outline.SetColour(0xFF0000);
        outline.SetWidth(c.width);
        outline.SetAlignment(c.alignment);
        CLayerEffects effects;
        effects.SetEffect(outline);
        const QImage target = Build(effects, Square(kBlue));
        // The span takes in clear ground, the stroke and untouched object, so a stroke one pixel
        // too wide or narrow fails at either end.
        for (int x = -6; x <= 6; ++x) {
            const QRgb p = At(target, x, 10);
            if (x >= c.firstStroke && x <= c.lastStroke)
                EXPECT_EQ(p, qRgb(255, 0, 0)) << c.alignment << " x " << x;
            else if (x >= 0)
                EXPECT_EQ(p, kBlue) << c.alignment << " x " << x;
            else
                EXPECT_EQ(qAlpha(p), 0) << c.alignment << " x " << x;
        }
    }
}

TEST(EffectKinds, FeatherSoftensTheEdgeOnly)
{
    CLayerEffects effects;
    effects.SetEffect(CFeatherEffect());
    const QImage target = Build(effects, Square(kBlue));
    EXPECT_LT(qAlpha(At(target, 0, 10)), 200);
    EXPECT_LT(qAlpha(At(target, 0, 10)), qAlpha(At(target, 2, 10)));
    EXPECT_EQ(qAlpha(At(target, 10, 10)), 255);
    EXPECT_EQ(qAlpha(At(target, -1, 10)), 0) << "feathering never grows the object";

    CFeatherEffect half;
    // The opacity sets how strongly feathering removes alpha, so half of it leaves the edge more
    // opaque than the default does.
    half.SetOpacity(128);
    effects.SetEffect(half);
    const QImage softer = Build(effects, Square(kBlue));
    EXPECT_GT(qAlpha(At(softer, 0, 10)), qAlpha(At(target, 0, 10)));
}

TEST(EffectKinds, ReflectionMirrorsBelowAndFades)
{
    // Red top half, blue bottom half.
    QImage object = Square(qRgb(255, 0, 0));
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            object.setPixel(x, y, kBlue);
    CReflectionEffect reflection;
    reflection.SetDistance(-20); // minus the object's height: right below
    reflection.SetHeight(1.0);
    reflection.SetOpacity(1.0);
    CLayerEffects effects;
    effects.SetEffect(reflection);
    EXPECT_EQ(effects.GetVisibleArea(CRect(0, 0, 20, 20)), CRect(0, 0, 20, 40));
    const QImage target = Build(effects, object, true);
    // Row 20 + k mirrors object row 19 - k. Row 20 therefore shows row 19, which is blue, and row
    // 35 shows row 4, which is red.
    const QRgb nearRow = At(target, 10, 20);
    const QRgb farRow = At(target, 10, 35);
    EXPECT_GT(qBlue(nearRow), qRed(nearRow)) << "the bottom of the object is nearest";
    EXPECT_GT(qRed(farRow), qBlue(farRow));
    EXPECT_GT(qAlpha(nearRow), 240);
    EXPECT_LT(qAlpha(farRow), qAlpha(nearRow));
    EXPECT_EQ(qAlpha(At(target, 10, 10)), 0) << "nothing above the object's bottom";
    EXPECT_EQ(Coverage(target).top(), 20);

    reflection.SetHeight(0.5);
    reflection.SetOffset(2);
    effects.SetEffect(reflection);
    // Half the height is 10 rows, and the offset of 2 moves them to rows 22 to 31, so the area
    // ends at 32.
    EXPECT_EQ(effects.GetVisibleArea(CRect(0, 0, 20, 20)), CRect(0, 0, 20, 32));
    EXPECT_EQ(Coverage(Build(effects, object, true)), QRect(0, 22, 20, 10));
}

TEST(EffectKinds, InnerShadowDarkensTheEdgeTowardsTheLight)
{
    CInnerShadowEffect inner;
    inner.SetRadius(0);
    inner.SetOpacity(255);
    // The object's shape is moved by (4, 4) and the shadow falls on the part of the object it no
    // longer covers, where x or y is below 4. That darkens (1, 10) and (10, 2) but not (10, 10) or
    // (18, 18).
    inner.SetAngleAndDistance(3 * pi / 4, 4 * std::sqrt(2.0)); // shifts (4, 4)
    CLayerEffects effects;
    effects.SetEffect(inner);
    EXPECT_TRUE(effects.HasInnerEffects());
    EXPECT_EQ(effects.GetVisibleArea(CRect(0, 0, 20, 20)), CRect(0, 0, 20, 20));
    const QImage target = Build(effects, Square(kBlue), true);
    // The object was asked to be left out, yet an inner effect paints on top of it, so the build
    // draws it anyway.
    EXPECT_TRUE(effects.IsObjectDrawn()) << "inner effects need the object";
    EXPECT_EQ(At(target, 1, 10), qRgb(0, 0, 0));
    EXPECT_EQ(At(target, 10, 2), qRgb(0, 0, 0));
    EXPECT_EQ(At(target, 10, 10), kBlue);
    EXPECT_EQ(At(target, 18, 18), kBlue);
    EXPECT_EQ(qAlpha(At(target, -1, 10)), 0);
}

TEST(EffectKinds, InnerGlowAndColourFillStayOnTheObject)
{
    CInnerGlowEffect glow;
    glow.SetRadius(4); // reaches about 6 pixels, well short of the middle
    glow.SetColour(0xFFFFFF);
    glow.SetOpacity(255);
    CLayerEffects effects;
    effects.SetEffect(glow);
    QImage target = Build(effects, Square(kBlue));
    EXPECT_GT(qRed(At(target, 0, 10)), 100);
    EXPECT_EQ(At(target, 10, 10), kBlue);
    EXPECT_EQ(qAlpha(At(target, -1, 10)), 0);

    CColourFillEffect fill;
    fill.SetColour(0x00FF00);
    fill.SetOpacity(128);
    CLayerEffects filled;
    filled.SetEffect(fill);
    target = Build(filled, Square(kBlue));
    // Opacity 128 mixes 128 parts of green with the remaining 127 of blue.
    EXPECT_NEAR(qGreen(At(target, 10, 10)), 128, 1);
    EXPECT_NEAR(qBlue(At(target, 10, 10)), 127, 1);
    EXPECT_EQ(qAlpha(At(target, -1, 10)), 0);

    fill.SetOpacity(255);
    fill.SetBlendMode(CEffectBlend::Multiply);
    filled.SetEffect(fill);
    // Yellow under green shows the product per channel: red 255 * 0 is 0, green 255 * 255 / 255
    // stays 255. Over blue the result would just be black.
    target = Build(filled, Square(qRgb(255, 255, 0)));
    EXPECT_EQ(At(target, 10, 10), qRgb(0, 255, 0));
}
