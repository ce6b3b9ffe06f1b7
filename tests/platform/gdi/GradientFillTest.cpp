/*
 * Covers gradients from their stored pairs to painted pixels. ColourIntPairs holds colours or
 * levels at positions from 0 to 10000, and the linear fills and the pair gradients take their
 * values from it. The tests check blending between pairs, saving and loading through archives and
 * properties, and the refusal of bad archive data. The last ones paint ramps with known control
 * points, so the expected value of a pixel follows from its place.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <memory>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CGradientFillWithTransparency.h"
#include "platform/gdi/fills/CGradientFillWithTransparencyMixed.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CGradientSolid.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/ColourPairs.h"
#include "support/RoundTrip.h"

using namespace VorelGDI;

namespace {

constexpr int Px = 750;

// Painted ramps are compared with a tolerance, because a pixel takes its value from somewhere
// inside its width and is then rounded.
bool Near(int a, int b, int tolerance)
{
    return std::abs(a - b) <= tolerance;
}

} // namespace

TEST(ColourIntPairs, KeepsPositionOrderAndBlendsBetweenPairs)
{
    // Given out of order on purpose. After the Add below the list reads 0 black, 5000 0x0000FF,
    // 5000 0x00FF00, 10000 white.
    ColourIntPairs pairs = Pairs({{10000, 0xFFFFFF}, {0, 0x000000}, {5000, 0x0000FF}});
    pairs.Add(5000, CRGBColour(0x00FF00));
    ASSERT_EQ(pairs.GetCount(), 4);
    EXPECT_EQ(pairs.GetPosition(0), 0);
    EXPECT_EQ(pairs.GetPosition(1), 5000);
    EXPECT_EQ(pairs.GetColour(1).GetRGB(), 0x0000FFu);
    // A second pair at one position comes after the first: a hard edge.
    EXPECT_EQ(pairs.GetColour(2).GetRGB(), 0x00FF00u);
    // Halfway from black to the first pair at 5000: 255 * 0.5 = 127.5, rounded to 0x80.
    EXPECT_EQ(pairs.GetRGBAt(2500), 0x000080u);
    // Past the hard edge the blend starts from the second pair at 5000, so halfway to white
    // 0x00FF00 has become 0x80FF80.
    EXPECT_EQ(pairs.GetRGBAt(7500), 0x80FF80u);
    // Reading outside the range gives the nearest end colour, while adding a pair there throws.
    EXPECT_EQ(pairs.GetRGBAt(-1), 0u);
    EXPECT_EQ(pairs.GetRGBAt(20000), 0xFFFFFFu);
    EXPECT_THROW(pairs.Add(10001, CRGBColour(0)), CInvalidArgException);
    EXPECT_THROW(pairs.Add(-1, CRGBColour(0)), CInvalidArgException);

    const ColourIntPairs levels = Levels({{0, 255}, {10000, 0}});
    EXPECT_EQ(levels.GetLevelAt(5000), 128);
    ColourIntPairs copy = levels;
    EXPECT_TRUE(copy == levels);
    // If the copy shared its pairs with levels, this Add would change both and they would still
    // compare equal.
    copy.Add(3000, CMonoColour(7));
    EXPECT_FALSE(copy == levels);
}

TEST(GradientFills, LinearKindsAndPairGradientsRoundTripThroughArchiveAndProperties)
{
    CFillLinear linear(Pairs({{0, 0x102030}, {2000, 0x0000FF}, {10000, 0xFFFFFF}}));
    linear.SetControlPoints(CPoint(100, -200), CPoint(30000, 4000));
    linear.SetShade(-30);
    CTransparencyLinear fade;
    CTransparencyLinear levels(Levels({{0, 10}, {10000, 200}}));
    for (CFill* fill :
         {static_cast<CFill*>(&linear), static_cast<CFill*>(&fade), static_cast<CFill*>(&levels)}) {
        SCOPED_TRACE(fill->GetRuntimeClassName());
        const auto back = ArchiveObjectRoundTrip<CFill>(*fill);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(*back == *fill);
        for (bool writesAll : {false, true}) {
            const auto prop = PropertyRoundTrip<CFill>(*fill, writesAll);
            ASSERT_NE(prop, nullptr);
            EXPECT_TRUE(*prop == *fill);
        }
    }
    EXPECT_TRUE(fade.IsTransparency());
    EXPECT_FALSE(linear.IsTransparency());
    // Both are default-made, so the difference in class alone has to make them unequal.
    EXPECT_FALSE(CFillLinear() == CTransparencyLinear());

    Kernel::CGradientSolid* solid = new Kernel::CGradientSolid();
    solid->AddColourStop(0.3, 0x00FF00, 0.4);
    solid->AddAlphaStop(0.0, 90);
    CGradientFillWithTransparency pairsGradient(Pairs({{0, 0xFF0000}, {10000, 0x00FF00}}),
                                                Levels({{0, 255}, {6000, 20}}));
    CGradientFillWithTransparencyMixed mixed(solid, Levels({{0, 0}, {10000, 255}}), 1);
    for (Kernel::CGradient* g :
         {static_cast<Kernel::CGradient*>(&pairsGradient), static_cast<Kernel::CGradient*>(&mixed)}) {
        SCOPED_TRACE(g->GetRuntimeClassName());
        const auto back = ArchiveObjectRoundTrip<Kernel::CGradient>(*g);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(*back == *g);
        for (bool writesAll : {false, true}) {
            const auto prop = PropertyRoundTrip<Kernel::CGradient>(*g, writesAll);
            ASSERT_NE(prop, nullptr);
            EXPECT_TRUE(*prop == *g);
        }
        std::unique_ptr<Kernel::CGradient> clone(g->Clone());
        EXPECT_TRUE(*clone == *g);
    }
}

TEST(GradientFills, PairGradientsAnswerEachSideFromTheirOwnSource)
{
    const CGradientFillWithTransparency both(Pairs({{0, 0x0000FF}, {10000, 0xFF0000}}),
                                             Levels({{0, 255}, {10000, 55}}));
    // 0.5 is position 5000 in the pairs, where one channel has fallen to 127.5 and the other has
    // risen to it; both round to 0x80.
    EXPECT_EQ(both.GetRGBValue(0.5), 0x800080u);
    // Halfway from 255 down to 55 is 155.
    EXPECT_EQ(both.GetAlphaValue(0.5), 155);

    auto* solid = new Kernel::CGradientSolid();
    solid->AddColourStop(0.0, 0x00FF00);
    solid->AddAlphaStop(0.0, 40);
    // Type 0: colours from the pairs, opacity from the kernel gradient.
    const CGradientFillWithTransparencyMixed colourSide(solid->Clone(), Pairs({{0, 0x0000FF}}), 0);
    // A single pair has nothing to blend with, so its colour holds at every position.
    EXPECT_EQ(colourSide.GetRGBValue(0.7), 0x0000FFu);
    EXPECT_EQ(colourSide.GetAlphaValue(0.7), 40);
    // Type 1: opacity from the pairs, colours from the kernel gradient.
    const CGradientFillWithTransparencyMixed levelSide(solid, Levels({{0, 100}}), 1);
    EXPECT_EQ(levelSide.GetRGBValue(0.7), 0x00FF00u);
    EXPECT_EQ(levelSide.GetAlphaValue(0.7), 100);
    EXPECT_THROW(CGradientFillWithTransparencyMixed(nullptr, ColourIntPairs(), 2), CInvalidArgException);
}

TEST(GradientFills, ArchiveRefusesPairsOutOfOrder)
{
    ColourIntPairs pairs = Pairs({{0, 0}, {9000, 0xFFFFFF}});
    ColourIntPairs good;
    ArchiveRoundTrip([&](CArchive& ar) { pairs.Serialize(ar); }, [&](CArchive& ar) { good.Serialize(ar); });
    EXPECT_EQ(good.GetCount(), 2);
    // Positions 5000 then 4000: refused, and the list is left as it was.
    const QByteArray bad = ArchiveBytes([](CArchive& ar) {
        ar.WriteCount(2);
        ar << LONG(5000);
        CColour::WriteInline(ar, CRGBColour(0));
        ar << LONG(4000);
        CColour::WriteInline(ar, CRGBColour(0));
    });
    // Starts with two valid pairs, so a load that cleared or partly filled the list before
    // throwing would show in the last check.
    ColourIntPairs read = good;
    EXPECT_THROW(ArchiveLoad(bad, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
    EXPECT_TRUE(read == good);
}

TEST(GradientFills, ArchiveRefusesGradientsNestedWithoutEnd)
{
    // Each mixed gradient holds the next one: a short file could nest them
    // deep enough to exhaust the stack.
    const CString mixed =
        CString::FromUtf8(RUNTIME_CLASS(CGradientFillWithTransparencyMixed)->m_lpszClassName);
    const QByteArray deep = ArchiveBytes([&](CArchive& ar) {
        // Each pass writes one gradient's fields and an empty pair list, and the class name from
        // the next pass then stands where the gradient inside it is read. That makes 200000 levels
        // in a flat run of bytes.
        for (int i = 0; i < 200000; ++i) {
            ar << mixed << BYTE(1) << LONG(CGradientFillWithTransparencyMixed::ColourSide);
            ar.WriteCount(0);
        }
        ar << CString();
    });
    // The exception has to come before the recursion uses up the stack. The delete matters only if
    // the read returns a gradient after all.
    EXPECT_THROW(ArchiveLoad(deep, [](CArchive& ar) { delete Kernel::CGradient::ReadInline(ar); }),
                 CArchiveException);

    // The nesting the program itself writes reads back.
    CGradientFillWithTransparencyMixed outer(
        new CGradientFillWithTransparencyMixed(new Kernel::CGradientSolid, Levels({{0, 255}}), 1),
        Pairs({{0, 0x000000}}), 0);
    // The gradient above is three levels deep: a mixed one in a mixed one, around a
    // CGradientSolid.
    std::unique_ptr<Kernel::CGradient> read;
    ArchiveRoundTrip([&](CArchive& ar) { Kernel::CGradient::WriteInline(ar, &outer); },
                     [&](CArchive& ar) { read.reset(Kernel::CGradient::ReadInline(ar)); });
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == outer);
}

TEST(GradientFills, BrushPaintsTheLinearRampAndItsTransparency)
{
    // Black to white from pixel 0 to pixel 100 along x.
    CFillLinear ramp(Pairs({{0, 0x000000}, {10000, 0xFFFFFF}}));
    // Control points are in document units, so positions 0 to 10000 spread over 100 * Px, the full
    // width of the bitmap.
    ramp.SetControlPoints(CPoint(0, 0), CPoint(100 * Px, 0));
    {
        CBitmapRC rc(100, 10, 32, true);
        rc.PushBrush(ramp);
        rc.Rectangle(CRect(0, 0, 100 * Px, 10 * Px));
        rc.PopBrush();
        const QRgb left = rc.GetBitmap()->GetPixel(0, 5);
        // The centre of pixel 50 lies at 50.5 of 100 pixels, and 255 * 0.505 is about 129, within
        // the tolerance of 128.
        const QRgb middle = rc.GetBitmap()->GetPixel(50, 5);
        const QRgb right = rc.GetBitmap()->GetPixel(99, 5);
        EXPECT_LT(qRed(left), 8);
        EXPECT_TRUE(Near(qRed(middle), 128, 4)) << qRed(middle);
        EXPECT_GT(qRed(right), 247);
        EXPECT_EQ(qAlpha(middle), 255);
    }
    // A solid red through a fade from opaque to transparent.
    CTransparencyLinear fade(Levels({{0, 255}, {10000, 0}}));
    fade.SetControlPoints(CPoint(0, 0), CPoint(100 * Px, 0));
    {
        CBitmapRC rc(100, 10, 32, true);
        rc.PushBrush(CFillSolid(0x0000FF), fade);
        rc.Rectangle(CRect(0, 0, 100 * Px, 10 * Px));
        rc.PopBrush();
        EXPECT_GT(qAlpha(rc.GetBitmap()->GetPixel(0, 5)), 247);
        // Nothing was painted beneath, so the pixel's alpha is the fade's own level, about half of
        // 255 here.
        EXPECT_TRUE(Near(qAlpha(rc.GetBitmap()->GetPixel(50, 5)), 128, 4));
        EXPECT_LT(qAlpha(rc.GetBitmap()->GetPixel(99, 5)), 8);
        // GetPixel gives the colour without the alpha multiplied in, so the red stays 255 where
        // the fill is half transparent.
        EXPECT_EQ(qRed(rc.GetBitmap()->GetPixel(50, 5)), 255);
    }
    // The ramp under a fade that runs down instead of across: each
    // pixel's colour follows x and its opacity follows y.
    CTransparencyLinear down(Levels({{0, 255}, {10000, 0}}));
    down.SetControlPoints(CPoint(0, 0), CPoint(0, 100 * Px));
    {
        CBitmapRC rc(100, 100, 32, true);
        rc.PushBrush(ramp, down);
        rc.Rectangle(CRect(0, 0, 100 * Px, 100 * Px));
        rc.PopBrush();
        // Far right and near the top, the ramp is almost white and the fade almost opaque. If both
        // followed the same axis, one of the two checks on this pixel would fail.
        const QRgb topRight = rc.GetBitmap()->GetPixel(99, 1);
        const QRgb middle = rc.GetBitmap()->GetPixel(50, 50);
        EXPECT_GT(qAlpha(topRight), 240);
        EXPECT_GT(qRed(topRight), 240);
        EXPECT_TRUE(Near(qAlpha(middle), 128, 5)) << qAlpha(middle);
        EXPECT_TRUE(Near(qRed(middle), 128, 5)) << qRed(middle);
        EXPECT_LT(qAlpha(rc.GetBitmap()->GetPixel(50, 99)), 8);
    }
}

TEST(GradientFills, AFadedShapeFarLargerThanTheTargetIsStillPainted)
{
    // Zoomed far in: the shape reaches 40,000 pixels beyond every edge of
    // the target, but only the target's pixels need a layer.
    CTransparencyLinear fade(Levels({{0, 255}, {10000, 0}}));
    fade.SetControlPoints(CPoint(0, 0), CPoint(100 * Px, 0));
    CBitmapRC rc(100, 10, 32, true);
    rc.PushBrush(CFillSolid(0x0000FF), fade);
    // The rectangle is 80,000 pixels on each side; a layer of that size at 4 bytes a pixel would
    // take 25.6 GB.
    rc.Rectangle(CRect(-40000 * Px, -40000 * Px, 40000 * Px, 40000 * Px));
    rc.PopBrush();
    EXPECT_GT(qAlpha(rc.GetBitmap()->GetPixel(0, 5)), 247);
    // The fade is placed by its control points and not by the bounds of the shape, so pixel 50 is
    // still at half opacity.
    EXPECT_TRUE(Near(qAlpha(rc.GetBitmap()->GetPixel(50, 5)), 128, 4))
        << qAlpha(rc.GetBitmap()->GetPixel(50, 5));
    EXPECT_EQ(qRed(rc.GetBitmap()->GetPixel(50, 5)), 255);
}

TEST(GradientFills, TransformMovesTheControlPoints)
{
    CFillLinear fill;
    fill.SetControlPoints(CPoint(10, 20), CPoint(100, 0));
    // Scales x by 2 and y by 3 from the origin: (10, 20) goes to (20, 60) and (100, 0) to (200,
    // 0).
    fill.Transform(V2DLtGeneral(V2DLtScale(2.0, 3.0)));
    EXPECT_EQ(fill.GetStart(), CPoint(20, 60));
    EXPECT_EQ(fill.GetEnd(), CPoint(200, 0));
}
