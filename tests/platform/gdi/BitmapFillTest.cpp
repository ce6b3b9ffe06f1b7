/*
 * Paints bitmap fills into a small off-screen context and reads single stored pixels back, then
 * checks how fills compare and how they survive storage. MakeFill stretches the four-colour
 * picture from Quadrants over the whole context, Painted draws a fill as the brush of one
 * rectangle, and Stored fetches a pixel of the result. Probes sit well inside a colour block, so
 * the expected values are exact except where opacity mixes colours. The later tests send fills
 * through the archive and property forms and feed damaged property nodes back in.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <limits>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"

using namespace VorelGDI;

namespace {

// Logical units per device pixel: the 40 pixel side of the test context is 40 * 750 = 30000 units.
// Controls and rectangles are given in units, while Stored takes pixels.
constexpr int Px = 750;

// Four pixels: red, green on top; blue, yellow below.
Kernel::CPtr<CBitmap> Quadrants()
{
    // RGB32 pixels are opaque, so they compare equal to qRgb values, whose alpha is 255.
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgb(255, 255, 0));
    return Kernel::CPtr<CBitmap>(new CLtBitmap(image));
}

QRgb Stored(const CBitmapRC& rc, int x, int y)
{
    // The cast needs a 32-bit image, which Painted ensures by asking for that depth. Neither x nor
    // y is checked against the size.
    return reinterpret_cast<const QRgb*>(rc.GetBitmap()->GetImage().constScanLine(y))[x];
}

// The fill painted over the whole 40 x 40 pixel context, on white.
std::unique_ptr<CBitmapRC> Painted(const CFill& fill, const CFill& transparency = CTransparency::GetNull())
{
    auto rc = std::make_unique<CBitmapRC>(40, 40, 32, false);
    // Nearest sampling, so that each picture pixel is a block of one colour.
    rc->SetBitmapSmoothing(0);
    // The brush is in force only until PopBrush, so the rectangle has to be drawn between the two
    // calls.
    rc->PushBrush(fill, transparency);
    rc->Rectangle(CRect(0, 0, 40 * Px, 40 * Px));
    rc->PopBrush();
    return rc;
}

CFillBitmap MakeFill()
{
    CFillBitmap fill;
    fill.SetBitmap(Quadrants());
    // The picture is 2 x 2, so over 40 pixels each of its pixels becomes a 20 x 20 block.
    fill.SetControlsForNonTiling(CRect(0, 0, 40 * Px, 40 * Px));
    return fill;
}

} // namespace

TEST(BitmapFillPainting, StretchesThePictureOntoItsControls)
{
    const auto rc = Painted(MakeFill());
    struct Probe
    {
        int x, y;
        QRgb colour;
    };
    // With 20 pixel blocks, 5 falls in the first row or column and 35 in the second.
    for (const Probe p : {Probe{5, 5, qRgb(255, 0, 0)}, Probe{35, 5, qRgb(0, 255, 0)},
                          Probe{5, 35, qRgb(0, 0, 255)}, Probe{35, 35, qRgb(255, 255, 0)}})
        EXPECT_EQ(Stored(*rc, p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(BitmapFillPainting, TilesRepeatThePictureFromTheirCorners)
{
    // One tile is 10 x 10 pixels, its bottom-left corner at (0, 10).
    CFillBitmap fill;
    fill.SetBitmap(Quadrants());
    // The points are the places of the picture's bottom-left, bottom-right and top-left corners,
    // in that order.
    fill.SetControlsForTiling(CPoint(0, 10 * Px), CPoint(10 * Px, 10 * Px), CPoint(0, 0));
    EXPECT_TRUE(fill.IsTiled());
    const auto rc = Painted(fill);
    // Steps down the diagonal. A 10 pixel tile has 5 pixel blocks, so offset 2 hits the first
    // block and 7 the second; the last tile is probed at 32 and 37.
    for (int tile = 0; tile < 4; ++tile) {
        const int at = tile * 10;
        EXPECT_EQ(Stored(*rc, at + 2, at + 2), qRgb(255, 0, 0)) << tile;
        EXPECT_EQ(Stored(*rc, at + 7, at + 2), qRgb(0, 255, 0)) << tile;
        EXPECT_EQ(Stored(*rc, at + 2, at + 7), qRgb(0, 0, 255)) << tile;
        EXPECT_EQ(Stored(*rc, at + 7, at + 7), qRgb(255, 255, 0)) << tile;
    }
}

TEST(BitmapFillPainting, ControlsTurnTheTransformAndOpacityApply)
{
    // The controls swapped left for right mirror the picture.
    CFillBitmap mirrored = MakeFill();
    // Start and end change places, so the picture's left edge lies at the right of the context.
    // The top-left probe then finds green, the picture's top-right pixel.
    mirrored.SetControlsForTiling(CPoint(40 * Px, 40 * Px), CPoint(0, 40 * Px), CPoint(40 * Px, 0));
    const auto turned = Painted(mirrored);
    EXPECT_EQ(Stored(*turned, 5, 5), qRgb(0, 255, 0));
    EXPECT_EQ(Stored(*turned, 35, 35), qRgb(0, 0, 255));

    // A transform of the fill moves its picture with it.
    CFillBitmap moved = MakeFill();
    // The picture shrinks to 20 pixels with 10 pixel blocks, and the shift moves it to 20..40.
    // Pixel 25 is then picture offset 5, the red block, and 35 is offset 15, the yellow one.
    moved.SetControlsForNonTiling(CRect(0, 0, 20 * Px, 20 * Px));
    moved.Transform(V2DLtGeneral(1, 0, 0, 1, 20 * Px, 20 * Px));
    const auto shifted = Painted(moved);
    EXPECT_EQ(Stored(*shifted, 25, 25), qRgb(255, 0, 0));
    EXPECT_EQ(Stored(*shifted, 35, 35), qRgb(255, 255, 0));

    // At half opacity over white.
    const auto half = Painted(MakeFill(), CTransparencyFlat(128));
    // Red and white both have full red, so that channel cannot change. Green goes from 0 towards
    // white's 255 and ends near 127; the tolerance allows for rounding.
    const QRgb red = Stored(*half, 5, 5);
    EXPECT_EQ(qRed(red), 255);
    EXPECT_NEAR(qGreen(red), 127, 2);

    // Without a bitmap nothing is painted.
    CFillBitmap none;
    EXPECT_EQ(Stored(*Painted(none), 20, 20), qRgb(255, 255, 255));
}

TEST(BitmapFillPainting, ControlsFartherApartThanAnIntHoldsKeepTheirDistance)
{
    // Controls read from a file may span nearly all coordinates; the brush
    // still places the 2 x 2 picture between them.
    constexpr LONG far = std::numeric_limits<LONG>::max() - 100;
    CFillBitmap fill = MakeFill();
    // Start and end lie 2 * far apart, more than a LONG can hold, so a difference taken in LONG
    // would overflow. The distance has to be worked out in a wider type.
    fill.SetControlsForTiling(CPoint(-far, far), CPoint(far, far), CPoint(-far, -far));
    FillPaint paint;
    fill.GetPaint(paint, PaintOpacity());
    // The brush transform is read through this optional, so the test must stop here when it is
    // empty.
    ASSERT_TRUE(paint.gradient.has_value());
    const QTransform place = paint.gradient->transform();
    // The transform maps picture pixels to logical units: x 0 goes to -far, 2 to far, and the
    // middle, 1, to 0. Picture y 2 is the bottom edge, where the start point lies.
    EXPECT_DOUBLE_EQ(place.map(QPointF(0, 0)).x(), -double(far));
    EXPECT_DOUBLE_EQ(place.map(QPointF(2, 0)).x(), double(far));
    EXPECT_DOUBLE_EQ(place.map(QPointF(0, 2)).y(), double(far));
    EXPECT_DOUBLE_EQ(place.map(QPointF(1, 1)).x(), 0.0);
}

TEST(BitmapFillEquality, ComparesControlsTilingAndBitmaps)
{
    const CFillBitmap base = MakeFill();
    struct Case
    {
        const char* what;
        std::function<void(CFillBitmap&)> change;
        bool equal;
    };
    // Each change is applied to its own copy of base. A separate bitmap with the same pixels still
    // counts as equal, so the comparison goes by content and not by pointer.
    const Case cases[] = {
        {"a copy sharing the bitmap", [](CFillBitmap&) {}, true},
        {"an equal bitmap", [](CFillBitmap& f) { f.SetBitmap(Quadrants()); }, true},
        {"no bitmap", [](CFillBitmap& f) { f.SetBitmap(nullptr); }, false},
        {"other pixels",
         [](CFillBitmap& f) {
             // The pixel is changed in a deep copy because f shares its bitmap with base. Written
             // in place, the change would reach both fills and they would still be equal.
             Kernel::CPtr<CLtBitmap> other(new CLtBitmap(*dynamic_cast<const CLtBitmap*>(f.GetBitmap().get())));
             other->GetImage().setPixel(0, 0, qRgb(0, 0, 0));
             f.SetBitmap(other);
         },
         false},
        {"other controls", [](CFillBitmap& f) { f.SetControlsForNonTiling(CRect(0, 0, 10, 10)); }, false},
        {"tiling", [](CFillBitmap& f) { f.SetControlsForTiling(f.GetStart(), f.GetEnd(), f.GetThird()); }, false},
        {"a shade", [](CFillBitmap& f) { f.SetShade(20); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFillBitmap other(base);
        c.change(other);
        EXPECT_EQ(other == base, c.equal);
        // Clone returns an object the caller owns, and the comparison runs through the base class,
        // so it must find the derived fields too.
        std::unique_ptr<CFill> clone(other.Clone());
        EXPECT_TRUE(*clone == other);
    }
    // The copy shares the bitmap.
    const CFillBitmap copy(base);
    EXPECT_EQ(copy.GetBitmap().get(), base.GetBitmap().get());
}

TEST(BitmapFillStoredForms, RoundTripsKeepEverything)
{
    CFillBitmap tiled = MakeFill();
    tiled.SetControlsForTiling(CPoint(500, 500), CPoint(1000, 500), CPoint(500, 0));
    tiled.SetShade(-30);
    // A default fill has no bitmap, so this one checks that the absence of a picture is stored and
    // read back as well.
    CFillBitmap plain;
    for (CFillBitmap* fill : {&tiled, &plain}) {
        SCOPED_TRACE(fill == &plain ? "default" : "tiled");
        const std::unique_ptr<CFillBitmap> fromArchive = ArchiveObjectRoundTrip<CFillBitmap>(*fill);
        ASSERT_TRUE(fromArchive);
        EXPECT_TRUE(*fromArchive == *fill);

        const std::unique_ptr<CFillBitmap> fromXml = PropertyRoundTrip<CFillBitmap>(*fill, false);
        ASSERT_TRUE(fromXml);
        EXPECT_TRUE(*fromXml == *fill);
        // Equality already covers tiling; the separate check names the setting when it is the one
        // lost.
        EXPECT_EQ(fromXml->IsTiled(), fill->IsTiled());
    }
}

TEST(BitmapFillStoredForms, FillsOfOneBitmapReadBackSharingIt)
{
    const CFillBitmap first = MakeFill();
    CFillBitmap second = MakeFill();
    // Both fills now hold the same bitmap object, not two equal ones.
    second.SetBitmap(first.GetBitmap());
    std::unique_ptr<CFillBitmap> a, b;
    // Objects must be read in the order they were written, and both within one archive, since
    // sharing is tracked per archive.
    ArchiveRoundTrip(
        [&](CArchive& ar) {
            ar.WriteObject(&first);
            ar.WriteObject(&second);
        },
        [&](CArchive& ar) {
            a.reset(static_cast<CFillBitmap*>(ar.ReadObject(RUNTIME_CLASS(CFillBitmap))));
            b.reset(static_cast<CFillBitmap*>(ar.ReadObject(RUNTIME_CLASS(CFillBitmap))));
        });
    ASSERT_TRUE(a && b);
    // Compares pointers: two equal bitmaps would pass an equality test, yet the sharing would be
    // lost.
    EXPECT_EQ(a->GetBitmap().get(), b->GetBitmap().get());
    EXPECT_TRUE(*a == first);
}

TEST(BitmapFillStoredForms, RefusesDamagedData)
{
    const CFillBitmap fill = MakeFill();
    struct Case
    {
        const char* what;
        std::function<void(VCClassProperty&)> damage;
    };
    // The last case reaches into the child node, which exists because MakeFill sets a bitmap. It
    // checks that a refusal by the bitmap makes the whole fill refuse.
    const Case cases[] = {
        {"tiling flag that is no flag", [](VCClassProperty& n) { n.SetValue(u"Tiled", CVariant(7)); }},
        {"third point that is no point", [](VCClassProperty& n) { n.SetValue(u"Third", CVariant(u"corner")); }},
        {"bitmap that is no bitmap", [](VCClassProperty& n) { n.FindChild(u"Bitmap")->SetValue(u"Width", CVariant(-4)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh stored form, so earlier damage does not add up.
        VCClassProperty damaged;
        ASSERT_TRUE(CFillBitmap(fill).GetProperties(&damaged));
        c.damage(damaged);
        CFillBitmap target;
        EXPECT_FALSE(target.SetProperties(&damaged));
        // A refused read must leave the target as it was, with no fields taken over before the bad
        // one was met.
        EXPECT_TRUE(target == CFillBitmap());
    }
}
