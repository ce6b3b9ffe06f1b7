/*
 * Tests blending from single channel values up to whole effects drawn into a bitmap. BlendChannel
 * is checked with plain numbers, PaintMask on tiny premultiplied images, and CLayerEffects through
 * its Open, Draw and Close sequence. The bitmap test depends on order: the transparent flag is set
 * after drawing in one half and before it in the other.
 */
#include <gtest/gtest.h>

#include "EffectsTestSupport.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/CShadowEffect.h"

using namespace RasterTest;

TEST(EffectBlend, SeparableModesTable)
{
    struct Case
    {
        int mode, backdrop, source, expected;
    };
    // Products are scaled by 255 and rounded: Multiply of 128 and 128 is 64.25, so 64, and Screen
    // is 128 + 128 - 64 = 192. Add stops at 255 instead of 300, and Divide gives 100 * 255 / 200 =
    // 127.5, rounded up to 128.
    const Case cases[] = {
        {CEffectBlend::Normal, 200, 50, 50},    {CEffectBlend::Multiply, 255, 77, 77},
        {CEffectBlend::Multiply, 128, 128, 64}, {CEffectBlend::Screen, 0, 77, 77},
        {CEffectBlend::Screen, 128, 128, 192},  {CEffectBlend::Lighten, 30, 90, 90},
        {CEffectBlend::Darken, 30, 90, 30},     {CEffectBlend::Difference, 30, 90, 60},
        {CEffectBlend::Add, 200, 100, 255},     {CEffectBlend::Subtract, 200, 50, 150},
        {CEffectBlend::Dodge, 100, 255, 255},   {CEffectBlend::Burn, 100, 0, 0},
        {CEffectBlend::Exclusion, 255, 255, 0}, {CEffectBlend::Xor, 0xF0, 0xFF, 0x0F},
        {CEffectBlend::Divide, 100, 200, 128},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CEffectBlend::BlendChannel(c.mode, c.backdrop, c.source), c.expected) << c.mode;
}

TEST(EffectBlend, PaintingKeepsPremultipliedPixelsValid)
{
    // Every mode over a half-transparent backdrop gives colour <= alpha.
    for (int mode = 0; mode <= CEffectBlend::LastMode; ++mode) {
        QImage image(4, 1, QImage::Format_ARGB32_Premultiplied);
        // The fill stores this word as it stands, so 60, 20 and 100 are already premultiplied and
        // within the alpha of 128.
        image.fill(qRgba(60, 20, 100, 128));
        CAlphaMask mask(QRect(0, 0, 4, 1), 200);
        CEffectBlend::PaintMask(image, QPoint(0, 0), mask, 0xFF8040, 255, mode, false);
        const QRgb p = image.pixel(0, 0); // unpremultiplied read-back
        // The limit holds for stored values only; pixel() divides the alpha out again, so the raw
        // word has to be read.
        const QRgb raw = reinterpret_cast<const QRgb*>(image.constScanLine(0))[0];
        EXPECT_LE(qRed(raw), qAlpha(raw)) << mode;
        EXPECT_LE(qGreen(raw), qAlpha(raw)) << mode;
        EXPECT_LE(qBlue(raw), qAlpha(raw)) << mode;
        // Coverage 200 over alpha 128 composites to about 228. Clear removes alpha instead, so it
        // is the one mode that must end below the backdrop's 128.
        if (mode != CEffectBlend::Clear)
            EXPECT_GE(qAlpha(p), 200) << mode;
        else
            EXPECT_LT(qAlpha(p), 128);
    }
}

TEST(EffectBlend, ColourModeTakesHueFromTheSourceAndLightnessFromTheBackdrop)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgb(128, 128, 128));
    // PaintMask takes red in the high byte, so 0xFF0000 is red here.
    CEffectBlend::PaintMask(image, QPoint(0, 0), CAlphaMask(QRect(0, 0, 1, 1), 255), 0xFF0000, 255,
                            CEffectBlend::Colour, false);
    const QRgb p = image.pixel(0, 0);
    EXPECT_GT(qRed(p), qGreen(p));
    EXPECT_EQ(qGreen(p), qBlue(p));
    EXPECT_NEAR(qGray(p), 128, 12);
}

TEST(EffectBlend, BuildIntoAClearedBitmapLeavesOnlyTheEffects)
{
    // The drawable's build: a new bitmap the size of the visible area,
    // cleared to white, drawn into, then made transparent.
    CLayerEffects effects;
    effects.SetEffect(COuterGlowEffect());
    const QImage object = Square(qRgb(0, 0, 255));
    const CRect v = effects.GetVisibleArea(CRect(0, 0, 20, 20));
    VorelGDI::CLtBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(v.Width(), v.Height(), 32, 1, 0));
    bitmap.Clear(255, 255, 255);
    effects.Open(object, nullptr, CPoint(0, 0));
    effects.SetDrawNoObject(true);
    effects.PreProcess(object);
    // The point is the object position of the bitmap's pixel (0, 0). With v.left negative, object
    // pixel (-1, 10) is found at (-v.left - 1, -v.top + 10).
    effects.Draw(bitmap, CPoint(v.left, v.top));
    effects.Close();
    bitmap.SetTransparent(true);
    EXPECT_EQ(qAlpha(bitmap.GetPixel(0, 0)), 0) << "the corner is beyond the glow";
    EXPECT_GT(qAlpha(bitmap.GetPixel(-v.left - 1, -v.top + 10)), 0) << "glow next to the edge";
    EXPECT_FALSE(effects.IsObjectDrawn());

    // A transparent bitmap is composited onto.
    VorelGDI::CLtBitmap layer(Square(qRgb(255, 0, 0), 64));
    layer.SetTransparent(true);
    CLayerEffects shadowOnly;
    CShadowEffect shadow;
    shadow.SetOpacity(128);
    shadow.SetRadius(0);
    shadowOnly.SetEffect(shadow);
    shadowOnly.Open(object, nullptr, CPoint(0, 0));
    shadowOnly.SetDrawNoObject(true);
    // Layer pixel (25, 25) is object pixel (15, 15). A shadow of 128 leaves 255 * 127 / 255 = 127
    // of the red there.
    shadowOnly.Draw(layer, CPoint(-10, -10));
    shadowOnly.Close();
    const QRgb under = layer.GetPixel(25, 25);
    EXPECT_EQ(qAlpha(under), 255);
    EXPECT_NEAR(qRed(under), 127, 1) << "half the red shows through the shadow";
}

TEST(EffectBlend, TonalDodgeAndBurnActOnTheirRange)
{
    // Full exposure: shadows dodge lifts dark levels far more than light ones.
    const int darkLift = CEffectBlend::BlendChannel(CEffectBlend::DodgeShadows, 40, 255) - 40;
    const int lightLift = CEffectBlend::BlendChannel(CEffectBlend::DodgeShadows, 220, 255) - 220;
    EXPECT_GT(darkLift, 3 * lightLift);
    // The drop is taken as 220 minus the result, so both differences count darkening as positive.
    const int lightDrop = 220 - CEffectBlend::BlendChannel(CEffectBlend::BurnHighlights, 220, 255);
    const int darkDrop = 40 - CEffectBlend::BlendChannel(CEffectBlend::BurnHighlights, 40, 255);
    EXPECT_GT(lightDrop, 3 * darkDrop);
    EXPECT_EQ(CEffectBlend::BlendChannel(CEffectBlend::DodgeMidtones, 128, 0), 128)
        << "no exposure, no change";

    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgb(220, 60, 40));
    CEffectBlend::PaintMask(image, QPoint(0, 0), CAlphaMask(QRect(0, 0, 1, 1), 255), 0xFFFFFF, 255,
                            CEffectBlend::RedEye, false);
    // Red falls from 220 to 50, the mean of 60 and 40, while green and blue stay.
    EXPECT_EQ(image.pixel(0, 0), qRgb(50, 60, 40));
}
