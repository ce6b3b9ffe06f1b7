/*
 * Follows gradients on the fill and outline effects through painting, archiving and the property
 * XML. The painting tests build a set over a 20 pixel square and compare columns with the gradient
 * sampled at each column's middle. The storage tests send a whole set out and back through
 * ArchiveCopy or PropertyCopy and compare it with the original, once plain and once with
 * gradients.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <functional>

#include "EffectsTestSupport.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/CGradientSolid.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CColourFillEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COutlineEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "support/RoundTrip.h"

using namespace RasterTest;

namespace {

// Red on the left to blue on the right (colour words keep red in the low
// byte), fading from opaque to a quarter.
Kernel::CGradientSolid RedToBlue()
{
    Kernel::CGradientSolid g;
    g.AddColourStop(0.0, 0x0000FF);
    g.AddColourStop(1.0, 0xFF0000);
    g.AddAlphaStop(0.0, 255);
    g.AddAlphaStop(1.0, 64);
    return g;
}

// Writes the set to bytes and reads them into a new one. Serialize serves both directions, so the
// source can't be const. The byte count is handed out only when a pointer is given.
CLayerEffects ArchiveCopy(CLayerEffects& set, ULONGLONG* size = nullptr)
{
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { set.Serialize(ar); });
    if (size)
        *size = static_cast<ULONGLONG>(bytes.size());
    CLayerEffects read;
    ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    return read;
}

// Goes through two separate sessions with XML text between them, so the copy can get its values
// only from what was written. The flag affects the writing session alone.
CLayerEffects PropertyCopy(CLayerEffects& set, bool writesAll)
{
    VCClassPropertySession write(nullptr, writesAll, false);
    EXPECT_TRUE(set.GetProperties(write.GetRoot()));
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
    CLayerEffects back;
    EXPECT_TRUE(back.SetProperties(read.GetRoot()));
    return back;
}

} // namespace

TEST(EffectGradient, ColourFillPaintsTheGradientAcrossTheObject)
{
    const Kernel::CGradientSolid gradient = RedToBlue();
    CColourFillEffect fill;
    fill.SetGradient(&gradient);
    CLayerEffects effects;
    effects.SetEffect(fill);
    const QImage target = Build(effects, Square(qRgb(255, 255, 255)));
    // Atop the opaque square: the gradient's opacity mixes it with white.
    const QRgb left = At(target, 0, 10);
    // Column 19 samples t = 19.5 / 20 = 0.975, where the alpha is about 69. White keeps some 73
    // percent, so red stays near 188 although the gradient is almost pure blue.
    const QRgb right = At(target, 19, 10);
    EXPECT_GT(qRed(left), 240);
    EXPECT_LT(qBlue(left), 20);
    EXPECT_GT(qBlue(right), 240);
    EXPECT_GT(qRed(right), 170); // a quarter of blue over white
    EXPECT_EQ(qAlpha(right), 255);
    EXPECT_EQ(qAlpha(At(target, -1, 10)), 0);
    // Without a gradient the flat colour comes back.
    fill.SetGradient(nullptr);
    fill.SetColour(0x00FF00);
    // The set holds its own copy of an effect, so changes to fill count only once it is set again,
    // which replaces the earlier one.
    effects.SetEffect(fill);
    EXPECT_EQ(At(Build(effects, Square(qRgb(255, 255, 255))), 19, 10), qRgb(0, 255, 0));
}

TEST(EffectGradient, OutlinePaintsTheGradientAlongTheRing)
{
    Kernel::CGradientSolid gradient;
    gradient.AddColourStop(0.0, 0x0000FF);
    gradient.AddColourStop(1.0, 0xFF0000);
    COutlineEffect outline;
    outline.SetWidth(3);
    outline.SetGradient(&gradient);
    CLayerEffects effects;
    effects.SetEffect(outline);
    const QImage target = Build(effects, Square(qRgb(0, 255, 0)));
    // Left of the object the ring takes the first column's colour (the
    // gradient at the column's middle, t = 0.025), right of it the last
    // column's.
    EXPECT_EQ(At(target, -2, 10), qRgb(249, 0, 6));
    // t = 0.975 leaves red 255 * 0.025, about 6, and blue about 249.
    EXPECT_EQ(At(target, 21, 10), qRgb(6, 0, 249));
    // Above the object the ring follows the columns: t = 10.5 / 20 = 0.525 gives red 121 and blue
    // 134.
    const QRgb top = At(target, 10, -2);
    EXPECT_NEAR(qRed(top), 121, 3);
    EXPECT_NEAR(qBlue(top), 134, 3);
    EXPECT_EQ(At(target, 10, 10), qRgb(0, 255, 0));
}

TEST(EffectGradient, GradientsRoundTripAndOnlyTheyNeedTheNewSchema)
{
    const Kernel::CGradientSolid gradient = RedToBlue();
    CColourFillEffect fill;
    COutlineEffect outline;
    CLayerEffects plain;
    plain.SetEffect(fill);
    plain.SetEffect(outline);
    ULONGLONG plainSize = 0;
    CLayerEffects plainBack = ArchiveCopy(plain, &plainSize);
    EXPECT_TRUE(plainBack == plain);

    fill.SetGradient(&gradient);
    outline.SetGradient(&gradient);
    CLayerEffects graded;
    graded.SetEffect(fill);
    graded.SetEffect(outline);
    // Equality must take the gradient into account, or the round-trip checks below would pass with
    // it lost.
    EXPECT_FALSE(graded == plain);
    ULONGLONG gradedSize = 0;
    CLayerEffects back = ArchiveCopy(graded, &gradedSize);
    EXPECT_TRUE(back == graded);
    EXPECT_GT(gradedSize, plainSize);
    ASSERT_NE(dynamic_cast<const CColourFillEffect*>(back.GetEffect(CLayerEffect::ColourFill))->GetGradient(),
              nullptr);
    for (bool writesAll : {false, true}) {
        EXPECT_TRUE(PropertyCopy(graded, writesAll) == graded) << writesAll;
        EXPECT_TRUE(PropertyCopy(plain, writesAll) == plain) << writesAll;
    }

    // Another effect kind refuses schema 2.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        // The stream is put together by hand in the order Serialize reads it, with the effect's
        // schema number directly after its class.
        ar << LONG(1) << true;
        ar.WriteCount(1);
        ar.WriteClass(RUNTIME_CLASS(CShadowEffect));
        ar << LONG(2);
    });
    CLayerEffects refused;
    EXPECT_THROW(ArchiveLoad(bytes, [&](CArchive& ar) { refused.Serialize(ar); }), CArchiveException);
}
