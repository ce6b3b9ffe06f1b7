/*
 * Checks how a drawable carries layer effects: which bounds they add, how they are archived and
 * kept as properties, and when their bitmap is built, dropped or reused. A small test drawable
 * supplies a fixed box and counts its plain draws, and contexts over white images show what
 * reached the page. Most cases start from a hard-edged shadow to the right, so pixel and unit
 * counts can be worked out by hand. Print contexts build the effect bitmap during the draw, while
 * screen contexts use one only if an earlier build or idle update left it valid.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <numbers>

#include "support/WhiteImage.h"
#include "model/DrawObject.h"
#include "model/ModelServices.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "support/RoundTrip.h"

namespace {

// A drawable with a fixed base box that paints it blue and counts how
// often its plain content was drawn.
class FxBox : public DrawObject
{
public:
    explicit FxBox(const VCRect& box) : m_box(box) {}

    VCRect GetBaseBBox(bool normalise) override { return normalise ? m_box.Normalized() : m_box; }
    // The visible box includes what the effects add, while the base box stays the bare geometry
    // that the effect bounds start from.
    VCRect GetVisibleBBox(bool) override { return GetEffectBounds(m_box.Normalized()); }
    int RenderContent(VorelGDI::CRenderContextStack& context) override
    {
        // Tells a draw from the bitmap apart from a draw of the object: the count rises only when
        // the object itself is painted, and tests set it back to 0 between passes.
        ++m_nContentDraws;
        // Colours are laid out as 0xBBGGRR, so this is pure blue and the pixel checks look for
        // qBlue equal to 255.
        VorelGDI::CFillSolid blue(0xFF0000);
        context.PushBrush(blue);
        context.Rectangle(m_box);
        context.PopBrush();
        return 1;
    }
    // Writes the stored transform directly, without dropping bounds or effects, so set it before
    // asking for anything that depends on it.
    void SetTransform(const V2DLtGeneral& transform) { m_Transform = transform; }

    VCRect m_box;
    int m_nContentDraws = 0;
};

// One inch square at the origin: 96 pixels at the default resolution.
const VCRect kInch(0, 0, 72000, 72000);

// The angle is in radians and names the side the light comes from; the shadow falls opposite. The
// distance counts pixels at 96 dpi, so 20 stands for 20 * 750 = 15000 document units.
CShadowEffect Shadow(double angle, double distance, double radius, bool enabled = true)
{
    CShadowEffect shadow;
    shadow.SetAngleAndDistance(angle, distance);
    shadow.SetRadius(radius);
    shadow.SetEnabled(enabled);
    return shadow;
}

// Light from the left: the shadow falls to the right.
CShadowEffect RightShadow(bool enabled = true)
{
    // Radius 0 leaves the edge unblurred, so the bounds grow by exactly the distance and tests can
    // compare whole numbers.
    return Shadow(std::numbers::pi, 20, 0, enabled);
}

// Storing and loading share SerializeEffects; the direction comes from the archive that the helper
// passes in.
QByteArray StoreEffects(DrawEffect& part)
{
    return ArchiveBytes([&](CArchive& ar) { part.SerializeEffects(ar); });
}

void LoadEffects(DrawEffect& part, const QByteArray& bytes)
{
    ArchiveLoad(bytes, [&](CArchive& ar) { part.SerializeEffects(ar); });
}

// Alpha is left out of the comparison; only the three colour channels count.
bool IsWhite(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

// The expected values follow extent * resolution / 72000 + 0.5, rounded to nearest with ties to
// even. A whole number of pixels therefore lands on a tie: an even count stays, an odd one goes up
// by one, so 1 pixel gives 2 and 3 give 4, but 96 stays 96.
TEST(DrawEffectTest, PixelExtentRoundsHalfAPixelUpTiesToEven)
{
    struct Case
    {
        int extent;
        int resolution;
        int pixels;
    };
    // 750 units are one pixel at 96 dpi.
    const Case cases[] = {
        {0, 96, 0},        // 0.5 ties down to 0
        {750, 96, 2},      // 1.5 ties up to 2
        {1500, 96, 2},     // 2.5 ties down to 2
        {1875, 96, 3},     // 2.5 pixels + 0.5 is exactly 3
        {2250, 96, 4},     // 3.5 ties up to 4
        {72000, 96, 96},   // 96.5 ties down to 96
        {72000, 300, 300}, // 300.5 ties down to 300
        {1000, 96, 2},     // 1.833.. rounds to 2
        {72000, 0, 0},     // no resolution, no pixels
        {-72000, 96, 0},   // never negative
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawEffect::PixelExtent(c.extent, c.resolution), c.pixels)
            << c.extent << " units at " << c.resolution;
}

TEST(DrawEffectTest, DisabledEffectsDrawNothingChangeNoBoundsAndWriteNothing)
{
    FxBox box(kInch);
    // The object now owns an effects set whose only entry is switched off, which separates having
    // a set from having something to draw.
    box.GetEffects(true)->SetEffect(RightShadow(false));
    ASSERT_TRUE(box.HasEffectsObject());
    ASSERT_FALSE(box.HasEnabledEffects());

    QImage image = WhiteImage(160, 160);
    // QImage shares its pixels until one copy is written to, so this copy keeps the untouched
    // white for the comparison.
    const QImage before = image;
    VorelGDI::CRenderContextStack context(image, 96);
    // Printing would build a bitmap at once, so the zero result below cannot come from a screen
    // draw waiting for the idle update.
    context.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
    EXPECT_EQ(box.RenderEffects(context), 0);
    EXPECT_EQ(box.m_nContentDraws, 0);
    EXPECT_EQ(image, before);
    EXPECT_FALSE(box.IsEffectBitmapValid());

    EXPECT_EQ(box.GetEffectBounds(kInch), kInch);

    // Schema, "no effects", the resolution: nothing of the set itself.
    const QByteArray bytes = StoreEffects(box);
    EXPECT_EQ(bytes.size(), 4 + 1 + 2);
    // The flag that says whether effects follow sits right after the four schema bytes.
    EXPECT_EQ(bytes.at(4), 0);

    VCClassProperty node;
    EXPECT_TRUE(box.GetEffectProperties(&node));
    EXPECT_EQ(node.FindChild(CString(u"Effects")), nullptr);
}

TEST(DrawEffectTest, ArchiveRoundTripKeepsEnabledEffectsAndResolution)
{
    FxBox box(kInch);
    box.GetEffects(true)->SetEffect(RightShadow());
    // Differs from the default of 96, so a resolution lost on the way would show.
    box.SetResolution(150);
    const QByteArray bytes = StoreEffects(box);

    FxBox read(kInch);
    LoadEffects(read, bytes);
    ASSERT_TRUE(read.HasEnabledEffects());
    EXPECT_EQ(*read.GetEffects(), *box.GetEffects());
    EXPECT_EQ(read.GetResolution(), 150);

    // An entry without effects leaves the reader's set as it was.
    FxBox plain(kInch);
    const QByteArray none = StoreEffects(plain);
    LoadEffects(read, none);
    EXPECT_TRUE(read.HasEnabledEffects());
    // The resolution is written even when there are no effects, so the reader's 150 gives way to
    // the plain object's default 96.
    EXPECT_EQ(read.GetResolution(), 96);
}

TEST(DrawEffectTest, ArchiveOfANewerSchemaIsRefusedAndChangesNothing)
{
    FxBox box(kInch);
    QByteArray bytes = StoreEffects(box);
    // Raises the schema number, which fills the first four bytes, above what the reader accepts.
    bytes[0] = 2;

    FxBox read(kInch);
    read.GetEffects(true)->SetEffect(RightShadow());
    // Both the shadow and 120 differ from what the bytes hold (no effects, 96), so a load that
    // changed something before refusing would be noticed.
    read.SetResolution(120);
    EXPECT_EQ(ArchiveCause([&] { LoadEffects(read, bytes); }), CArchiveException::badSchema);
    EXPECT_TRUE(read.HasEnabledEffects());
    EXPECT_EQ(read.GetResolution(), 120);
}

TEST(DrawEffectTest, PropertiesRoundTripAndReadingWithoutEffectsClearsThem)
{
    FxBox box(kInch);
    box.GetEffects(true)->SetEffect(RightShadow());
    box.SetResolution(200);
    VCClassProperty node;
    ASSERT_TRUE(box.GetEffectProperties(&node));
    ASSERT_NE(node.FindChild(CString(u"Effects")), nullptr);

    FxBox read(kInch);
    EXPECT_TRUE(read.SetEffectProperties(&node));
    ASSERT_TRUE(read.HasEnabledEffects());
    EXPECT_EQ(*read.GetEffects(), *box.GetEffects());
    EXPECT_EQ(read.GetResolution(), 200);

    // Without "Effects" the enabled set is cleared; the object stays.
    VCClassProperty empty;
    EXPECT_TRUE(read.SetEffectProperties(&empty));
    EXPECT_TRUE(read.HasEffectsObject());
    EXPECT_FALSE(read.HasEnabledEffects());
    // Clearing removes the entry itself and does not merely switch it off.
    EXPECT_EQ(read.GetEffects()->GetEffect(CLayerEffect::DropShadow), nullptr);

    // A set with nothing enabled is left as it is.
    FxBox disabled(kInch);
    disabled.GetEffects(true)->SetEffect(RightShadow(false));
    EXPECT_TRUE(disabled.SetEffectProperties(&empty));
    EXPECT_NE(disabled.GetEffects()->GetEffect(CLayerEffect::DropShadow), nullptr);
}

TEST(DrawEffectTest, EnabledShadowGrowsTheBoundsTowardsItsSide)
{
    FxBox box(kInch);
    box.GetEffects(true)->SetEffect(RightShadow());
    const VCRect bounds = box.GetEffectBounds(kInch);
    EXPECT_EQ(bounds.left, 0);
    EXPECT_EQ(bounds.top, 0);
    EXPECT_EQ(bounds.bottom, 72000);
    // 20 pixels at 96 dpi.
    EXPECT_EQ(bounds.right, 72000 + 20 * 750);

    // At twice the resolution the same effect covers the same document area.
    box.SetResolution(192);
    // At 192 dpi a pixel is 375 units and the scale is 2, so the shadow covers 20 * 2 * 375 =
    // 15000 units, as before.
    EXPECT_EQ(box.GetEffectBounds(kInch), bounds);
    EXPECT_DOUBLE_EQ(box.GetEffects()->GetScale(), 2.0);
}

TEST(DrawEffectTest, ShadowOfARotatedObjectKeepsItsDirectionOnThePage)
{
    FxBox box(kInch);
    box.GetEffects(true)->SetEffect(RightShadow());
    // +x turns to +y: the page's +x is the object's -y.
    box.SetTransform(V2DLtGeneral(0, -1, 1, 0, 0, 0));
    const VCRect bounds = box.GetEffectBounds(kInch);
    // Effect bounds are in the object's own coordinates, so the page offset is turned back through
    // the transform: 15000 to the right on the page becomes 15000 upwards here, and the top moves
    // from 0 to -15000.
    EXPECT_EQ(bounds, VCRect(0, -20 * 750, 72000, 72000));
}

TEST(DrawEffectTest, ScreenDrawsThePlainObjectUntilIdleWhilePrintBuildsAtOnce)
{
    FxBox box(kInch);
    box.GetEffects(true)->SetEffect(RightShadow());
    // The object covers columns 0 to 95 and the shadow reaches to 115, so column 106 shows the
    // shadow alone.
    const QPoint inShadow(106, 48);
    const QPoint inObject(48, 48);

    {
        QImage image = WhiteImage(160, 120);
        VorelGDI::CRenderContextStack screen(image, 96);
        // The result is 2 with or without the shadow on the page, so only the draw count, the
        // bitmap state and the pixels tell the two cases apart.
        EXPECT_EQ(box.RenderEffects(screen), 2);
        EXPECT_EQ(box.m_nContentDraws, 1);
        EXPECT_FALSE(box.IsEffectBitmapValid());
        EXPECT_TRUE(IsWhite(image.pixel(inShadow)));
        EXPECT_EQ(qBlue(image.pixel(inObject)), 255);
    }
    {
        QImage image = WhiteImage(160, 120);
        VorelGDI::CRenderContextStack print(image, 96);
        print.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
        box.m_nContentDraws = 0;
        EXPECT_EQ(box.RenderEffects(print), 2);
        EXPECT_TRUE(box.IsEffectBitmapValid());
        // Once into the object bitmap, once over the shadow.
        EXPECT_EQ(box.m_nContentDraws, 2);
        EXPECT_TRUE(box.IsDrawObjectOver());
        EXPECT_FALSE(IsWhite(image.pixel(inShadow)));
        EXPECT_EQ(qBlue(image.pixel(inObject)), 255);
    }

    // A change drops the bitmap: the screen is plain again until the idle
    // update builds it.
    box.InvalidateEffects(false);
    EXPECT_FALSE(box.IsEffectBitmapValid());
    EXPECT_FALSE(box.GetEffectBitmap());
    EXPECT_TRUE(box.UpdateEffectsPreview(96));
    EXPECT_TRUE(box.IsEffectBitmapValid());
    {
        QImage image = WhiteImage(160, 120);
        VorelGDI::CRenderContextStack screen(image, 96);
        box.m_nContentDraws = 0;
        EXPECT_EQ(box.RenderEffects(screen), 2);
        // The bitmap is reused, so the only content draw left is the one over the shadow.
        EXPECT_EQ(box.m_nContentDraws, 1);
        EXPECT_FALSE(IsWhite(image.pixel(inShadow)));
    }

    FxBox plain(kInch);
    // With no effects there is nothing to build, and the idle update reports that it did no work.
    EXPECT_FALSE(plain.UpdateEffectsPreview(96));
}

TEST(DrawEffectTest, PendingResolutionIsTakenByTheNextBuild)
{
    FxBox box(kInch);
    box.GetEffects(true)->SetEffect(RightShadow());
    // Only noted here; the build below takes it over, resets it to 0 and sets the effect scale to
    // 300 / 96 = 3.125.
    box.SetPendingResolution(300);
    box.BuildEffectBitmap();
    EXPECT_EQ(box.GetResolution(), 300);
    EXPECT_EQ(box.GetPendingResolution(), 0);
    EXPECT_DOUBLE_EQ(box.GetEffects()->GetScale(), 3.125);
    ASSERT_TRUE(box.GetEffectBitmap());
    // 300 pixels of object and 20 * 3.125 of shadow.
    EXPECT_EQ(box.GetEffectBitmap()->GetWidth(), 300 + 63);
    EXPECT_EQ(box.GetEffectBitmap()->GetHeight(), 300);
    EXPECT_TRUE(box.GetEffectBitmap()->IsTransparent());

    // A pending resolution makes a print draw rebuild even a valid bitmap.
    box.SetPendingResolution(96);
    // The target may be tiny: the bitmap's size comes from the object and its resolution, not from
    // the image drawn on.
    QImage image = WhiteImage(8, 8);
    VorelGDI::CRenderContextStack print(image, 96);
    print.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
    box.RenderEffects(print);
    EXPECT_EQ(box.GetResolution(), 96);
    EXPECT_EQ(box.GetEffectBitmap()->GetWidth(), 96 + 20);
}

// One side of zero length is enough to leave no scale from units to pixels. The transform then
// stays the identity, bounds pass through unchanged, no bitmap is made, and drawing falls back to
// one plain pass.
TEST(DrawEffectTest, EmptyBoxGetsTheIdentityAndFallsBackToThePlainObject)
{
    struct Case
    {
        const char* name;
        VCRect box;
    };
    const Case cases[] = {
        {"no extent", VCRect(5000, 5000, 5000, 5000)},
        {"no width", VCRect(0, 0, 0, 72000)},
        {"no height", VCRect(0, 0, 72000, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FxBox box(c.box);
        box.GetEffects(true)->SetEffect(RightShadow());
        EXPECT_TRUE(box.GetEffectTransform().IsIdentity());
        EXPECT_EQ(box.GetEffectBounds(kInch), kInch);
        EXPECT_FALSE(box.RenderObjectBitmap());
        box.BuildEffectBitmap();
        EXPECT_FALSE(box.IsEffectBitmapValid());

        QImage image = WhiteImage(8, 8);
        VorelGDI::CRenderContextStack print(image, 96);
        print.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
        box.m_nContentDraws = 0;
        EXPECT_EQ(box.RenderEffects(print), 2);
        EXPECT_EQ(box.m_nContentDraws, 1);
    }

    FxBox inch(kInch);
    const V2DLtGeneral transform = inch.GetEffectTransform();
    // For a real box the scale is pixels per unit, 96 / 72000, or one pixel for 750 units.
    EXPECT_TRUE(transform.IsEqual(V2DLtGeneral(96.0 / 72000, 0, 0, 96.0 / 72000, 0, 0)));
}

TEST(DrawEffectTest, CopyFromWithoutEnabledEffectsClearsButKeepsTheSet)
{
    FxBox source(kInch);
    source.GetEffects(true)->SetEffect(RightShadow());
    source.SetResolution(144);
    // The pending resolution and the keep-input flag are set only to show that copying leaves them
    // behind.
    source.SetPendingResolution(300);
    source.SetKeepInput(true);

    FxBox target(kInch);
    // The cast makes the lookup of CopyFrom start in DrawEffect, so just the effect part is
    // copied.
    static_cast<DrawEffect&>(target).CopyFrom(source);
    ASSERT_TRUE(target.HasEnabledEffects());
    EXPECT_EQ(*target.GetEffects(), *source.GetEffects());
    EXPECT_EQ(target.GetResolution(), 144);
    EXPECT_EQ(target.GetPendingResolution(), 0);
    EXPECT_FALSE(target.IsKeepInput());

    // Gives the target a valid bitmap, so that the second copy has something to drop.
    target.BuildEffectBitmap();
    ASSERT_TRUE(target.IsEffectBitmapValid());
    FxBox plain(kInch);
    static_cast<DrawEffect&>(target).CopyFrom(plain);
    EXPECT_TRUE(target.HasEffectsObject());
    EXPECT_FALSE(target.HasEnabledEffects());
    EXPECT_FALSE(target.IsEffectBitmapValid());
    EXPECT_EQ(target.GetResolution(), 96);
}

TEST(DrawEffectTest, KeepInputHoldsThePreparedInputUntilCleared)
{
    FxBox box(kInch);
    box.GetEffects(true)->SetEffect(RightShadow());

    // Without the keep flag the prepared input is gone once the build has finished.
    box.BuildEffectBitmap();
    EXPECT_FALSE(box.GetEffects()->HasPreparedInput());

    box.SetKeepInput(true);
    box.BuildEffectBitmap();
    EXPECT_TRUE(box.GetEffects()->HasPreparedInput());
    // False drops only the finished bitmap, so the next build can start from the kept input; true
    // drops the input as well.
    box.InvalidateEffects(false);
    EXPECT_TRUE(box.GetEffects()->HasPreparedInput());
    EXPECT_FALSE(box.IsEffectBitmapValid());
    box.InvalidateEffects(true);
    EXPECT_FALSE(box.GetEffects()->HasPreparedInput());

    box.BuildEffectBitmap();
    ASSERT_TRUE(box.GetEffects()->HasPreparedInput());
    // Turning the flag off releases the held input at once, without waiting for a build.
    box.SetKeepInput(false);
    EXPECT_FALSE(box.GetEffects()->HasPreparedInput());
}

TEST(DrawEffectTest, InnerEffectsAreDrawnWithTheObject)
{
    FxBox box(kInch);
    EXPECT_FALSE(box.HasInnerEffects());
    CBevelEffect bevel;
    bevel.SetEnabled(true);
    box.GetEffects(true)->SetEffect(bevel);
    EXPECT_TRUE(box.HasInnerEffects());
    box.BuildEffectBitmap();
    EXPECT_TRUE(box.IsEffectBitmapValid());
    // An inner effect lies on the object's own surface, so painting the plain object on top would
    // hide it. The outer shadow above answers true instead.
    EXPECT_FALSE(box.IsDrawObjectOver());
}

// Draws a blurred shadow twice the size of its bitmap.
QImage DrawStretched()
{
    FxBox box(kInch);
    box.GetEffects(true)->SetEffect(Shadow(std::numbers::pi, 10, 6));
    QImage image = WhiteImage(300, 220);
    // The box keeps its default 96 dpi, so on this 192 dpi context one bitmap pixel has to cover
    // two in both directions.
    VorelGDI::CRenderContextStack print(image, 192);
    print.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
    // With smoothing off in the context itself, a smooth result can only come from the application
    // setting. Both values must be back after the draw.
    print.SetBitmapSmoothing(0);
    print.SetAllowFastBitmapBlend(false);
    box.RenderEffects(print);
    // The context's own settings come back.
    EXPECT_EQ(print.GetBitmapSmoothing(), 0);
    EXPECT_FALSE(print.GetAllowFastBitmapBlend());
    return image;
}

TEST(DrawEffectTest, EffectSmoothingSettingChoosesHowTheBitmapIsStretched)
{
    VCAttributesMgr attributes;
    attributes.Register(CString(u"Effect Smoothing"), true);
    ModelServices::SetAppAttributes(&attributes);
    const QImage smooth = DrawStretched();
    attributes.Set(CString(u"Effect Smoothing"), false);
    const QImage nearest = DrawStretched();
    // The manager is a local, so the global pointer has to be cleared before it goes out of scope;
    // this also sets up the last check.
    ModelServices::SetAppAttributes(nullptr);

    EXPECT_NE(smooth, nearest);
    // Without smoothing each bitmap pixel covers a 2 x 2 block.
    int blockBreaks = 0;
    // Steps over blocks aligned to even coordinates and compares two opposite corners of each; the
    // + 1 in the conditions keeps the second corner inside the image.
    for (int y = 0; y + 1 < nearest.height(); y += 2)
        for (int x = 0; x + 1 < nearest.width(); x += 2)
            if (nearest.pixel(x, y) != nearest.pixel(x + 1, y + 1))
                ++blockBreaks;
    EXPECT_EQ(blockBreaks, 0);
    // Without an attribute manager smoothing is on.
    EXPECT_EQ(DrawStretched(), smooth);
}

} // namespace
