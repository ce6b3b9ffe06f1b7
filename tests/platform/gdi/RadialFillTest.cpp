/*
 * Tests gradient stops and the elliptical, conical and bitmap fills, with their transparency
 * counterparts. One part sends the fills through archives, property trees and clones and checks
 * how control points are listed, defaulted and transformed. The other paints a fill over a small
 * bitmap context with Painted and probes single pixels, within a tolerance where the colour is
 * blended. Points for painting are given in pixels and converted by At, and colour words carry red
 * in their low byte.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/fills/CTransparencyBitmap.h"
#include "platform/gdi/fills/CTransparencyConical.h"
#include "platform/gdi/fills/CTransparencyEllipse.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/ColourPairs.h"
#include "support/RoundTrip.h"

using namespace VorelGDI;

namespace {

// Fill coordinates per pixel of the test context: 72000 units to the inch at 96 pixels to the
// inch.
constexpr int Px = 750;

bool Near(int a, int b, int tolerance)
{
    return std::abs(a - b) <= tolerance;
}

// The fill painted over the whole 100 x 100 pixel context.
std::unique_ptr<CBitmapRC> Painted(const CFill& fill, const CFill& transparency = CTransparency::GetNull())
{
    auto rc = std::make_unique<CBitmapRC>(100, 100, 32, true);
    // Fill and transparency are pushed together and must be popped after the drawing, so the
    // context is handed back with no brush of this helper on it.
    rc->PushBrush(fill, transparency);
    rc->Rectangle(CRect(0, 0, 100 * Px, 100 * Px));
    rc->PopBrush();
    return rc;
}

CPoint At(int x, int y)
{
    return CPoint(x * Px, y * Px);
}

// A grey ramp picture: column x has grey level x * 255 / (width - 1).
Kernel::CPtr<CBitmap> GreyRamp(int width)
{
    QImage image(width, 1, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        // The width must be at least 2, or this divides by zero. A width of 4 gives the levels 0,
        // 85, 170 and 255.
        const int level = x * 255 / (width - 1);
        image.setPixel(x, 0, qRgb(level, level, level));
    }
    return Kernel::CPtr<CBitmap>(new CLtBitmap(image));
}

} // namespace

TEST(ColourIntPairs, StopsAreDeletedMovedRecolouredAndSortedBack)
{
    ColourIntPairs pairs = Pairs({{0, 0x000000}, {3000, 0x0000FF}, {10000, 0xFFFFFF}});
    pairs.SetPosition(1, 9000);
    // Both stops now share position 9000, so only a stable sort keeps black ahead of red.
    pairs.SetPosition(0, 9000);
    pairs.Sort();
    // Equal positions keep their order: the old first stop stays before.
    EXPECT_EQ(pairs.GetColour(0).GetRGB(), 0x000000u);
    EXPECT_EQ(pairs.GetColour(1).GetRGB(), 0x0000FFu);
    pairs.SetColour(2, CRGBColour(0x00FF00));
    EXPECT_EQ(pairs.GetColour(2).GetRGB(), 0x00FF00u);
    pairs.Delete(1);
    ASSERT_EQ(pairs.GetCount(), 2);
    // Deleting closes the gap: the stop at 10000 moves from index 2 to index 1.
    EXPECT_EQ(pairs.GetPosition(1), 10000);
    // The refused calls sit just past the limits: an index equal to the count, a position one
    // above the maximum of 10000 and an index below zero.
    EXPECT_THROW(pairs.Delete(2), CInvalidArgException);
    EXPECT_THROW(pairs.SetPosition(0, 10001), CInvalidArgException);
    EXPECT_THROW(pairs.SetColour(-1, CRGBColour(0)), CInvalidArgException);
}

TEST(RadialFills, EveryNewKindRoundTripsThroughArchiveAndProperties)
{
    CFillEllipse ellipse(Pairs({{0, 0x102030}, {4000, 0x0000FF}, {10000, 0xFFFFFF}}));
    ellipse.SetControls(CPoint(500, 600), CPoint(9000, 700), CPoint(400, -3000));
    ellipse.SetShade(20);
    CFillConical conical(Pairs({{0, 0xFF0000}, {10000, 0x00FF00}}));
    conical.SetControls(CPoint(-100, 50), CPoint(2000, 4000));
    CTransparencyEllipse softEdge(Levels({{0, 255}, {7000, 30}}));
    softEdge.SetControls(CPoint(1, 2), CPoint(3, 4), CPoint(5, 6));
    CTransparencyConical sweep;
    CTransparencyBitmap picture;
    picture.SetBitmap(GreyRamp(4));
    picture.SetTileControls(CPoint(500, 500), CPoint(1000, 500), CPoint(500, 0));
    picture.SetWhiteTransparent(true);
    // Besides the fills with changed settings, a default conical transparency and one without a
    // picture are sent through, since a missing bitmap must survive too.
    CTransparencyBitmap empty;
    for (CFill* fill : {static_cast<CFill*>(&ellipse), static_cast<CFill*>(&conical), static_cast<CFill*>(&softEdge),
                        static_cast<CFill*>(&sweep), static_cast<CFill*>(&picture), static_cast<CFill*>(&empty)}) {
        SCOPED_TRACE(fill->GetRuntimeClassName());
        const auto back = ArchiveObjectRoundTrip<CFill>(*fill);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(*back == *fill);
        for (bool writesAll : {false, true}) {
            const auto prop = PropertyRoundTrip<CFill>(*fill, writesAll);
            ASSERT_NE(prop, nullptr);
            EXPECT_TRUE(*prop == *fill);
        }
        std::unique_ptr<CFill> clone(fill->Clone());
        // Equality and class are checked separately, so a clone sliced down to a base class would
        // be caught.
        EXPECT_TRUE(*clone == *fill);
        EXPECT_EQ(clone->GetRuntimeClass(), fill->GetRuntimeClass());
    }
    // Kinds and settings that differ compare unequal.
    EXPECT_FALSE(CFillEllipse() == CTransparencyEllipse());
    EXPECT_FALSE(CFillConical() == CFillLinear());
    CFillEllipse turned = ellipse;
    // Only the third point changes here, which proves that equality looks at it.
    turned.SetControls(ellipse.GetCentre(), ellipse.GetXAxisPoint(), CPoint(0, 0));
    EXPECT_FALSE(turned == ellipse);
    CTransparencyBitmap black = picture;
    black.SetWhiteTransparent(false);
    EXPECT_FALSE(black == picture);
    EXPECT_TRUE(sweep.IsTransparency() && picture.IsTransparency() && softEdge.IsTransparency());
    EXPECT_FALSE(ellipse.IsTransparency() || conical.IsTransparency());
}

TEST(RadialFills, ArchiveRefusesAnUnknownPartVersion)
{
    CFillEllipse ellipse;
    // Serialize is called directly, so the bytes end with the fill's own data. One version byte
    // and two 4-byte coordinates make up the 9 bytes.
    QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ellipse.Serialize(ar); });
    // The ellipse's own part is its last 9 bytes: version, then the point.
    bytes[bytes.size() - 9] = char(7);
    CFillEllipse read;
    EXPECT_THROW(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
}

TEST(RadialFills, ControlsListAndDefaultsFollowEachKindsOrder)
{
    // The box has its centre at (3000, 3000), the middle of its right edge at (5000, 3000) and the
    // middle of its top edge at (3000, 2000); the defaults below are made of these points and the
    // middle of the left edge.
    const CRect box(1000, 2000, 5000, 4000);
    struct Row
    {
        std::string name;
        std::unique_ptr<CFill> fill;
        std::vector<CPoint> defaults;
    };
    Row rows[] = {
        {"linear", std::make_unique<CFillLinear>(), {CPoint(1000, 3000), CPoint(5000, 3000)}},
        {"ellipse", std::make_unique<CFillEllipse>(), {CPoint(3000, 3000), CPoint(5000, 3000), CPoint(3000, 2000)}},
        {"conical", std::make_unique<CTransparencyConical>(), {CPoint(3000, 3000), CPoint(5000, 3000)}},
        {"bitmap", std::make_unique<CTransparencyBitmap>(),
         {CPoint(3000, 3000), CPoint(5000, 3000), CPoint(3000, 2000)}},
        {"solid", std::make_unique<CFillSolid>(0xFFu), {}},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.fill->SetDefaultControls(box);
        EXPECT_EQ(row.fill->GetControls(), row.defaults);
        // The list given back places the fill where it was.
        std::unique_ptr<CFill> copy(row.fill->Clone());
        copy->SetControls(row.fill->GetControls());
        EXPECT_TRUE(*copy == *row.fill);
        // A list of another length changes nothing.
        copy->SetControls({CPoint(1, 1)});
        EXPECT_TRUE(*copy == *row.fill);
    }
    // A tile given by its handles has its corners where the handles say,
    // and the default keeps a tiling fill tiling.
    CTransparencyBitmap tile;
    tile.SetTileControls(CPoint(500, 500), CPoint(1000, 500), CPoint(500, 0));
    // The handles are the centre and the middles of the right and top edges. Going from (500, 500)
    // by 500 left and 500 down gives the start (0, 1000); the end is the other lower corner and
    // the third point the upper left one.
    EXPECT_EQ(tile.GetStart(), CPoint(0, 1000));
    EXPECT_EQ(tile.GetEnd(), CPoint(1000, 1000));
    EXPECT_EQ(tile.GetThird(), CPoint(0, 0));
    EXPECT_TRUE(tile.IsTiled());
    tile.SetDefaultControls(box);
    EXPECT_TRUE(tile.IsTiled());
    // The third axis point follows a transform too.
    CFillEllipse ellipse;
    ellipse.SetControls(CPoint(10, 20), CPoint(30, 20), CPoint(10, 0));
    // The factors differ per axis, so swapped coordinates would show: (10, 20) goes to (20, 60)
    // and (10, 0) to (20, 0).
    ellipse.Transform(V2DLtGeneral(V2DLtScale(2.0, 3.0)));
    EXPECT_EQ(ellipse.GetControls(), (std::vector<CPoint>{CPoint(20, 60), CPoint(60, 60), CPoint(20, 0)}));
}

TEST(RadialFills, EllipsePaintsFromItsCentreOutToBothAxes)
{
    // Black at the centre (50, 50) to white at 40 pixels across and 20 down.
    CFillEllipse fill(Pairs({{0, 0x000000}, {10000, 0xFFFFFF}}));
    fill.SetControls(At(50, 50), At(90, 50), At(50, 70));
    const auto rc = Painted(fill);
    const auto red = [&](int x, int y) { return qRed(rc->GetBitmap()->GetPixel(x, y)); };
    EXPECT_LT(red(50, 50), 12);
    // Pixel 70 is 20 of the 40 pixels across and row 60 is 10 of the 20 down, so both lie half way
    // between black and white. Pixel 30 shows that the opposite side matches.
    EXPECT_TRUE(Near(red(70, 50), 128, 8)) << red(70, 50);
    EXPECT_TRUE(Near(red(50, 60), 128, 8)) << red(50, 60);
    EXPECT_TRUE(Near(red(30, 50), 128, 8)) << red(30, 50);
    // Beyond the ellipse the last colour goes on.
    EXPECT_GT(red(50, 95), 247);
    EXPECT_GT(red(5, 50), 247);
    // Axes that span no area: the last colour everywhere.
    CFillEllipse flat(Pairs({{0, 0x000000}, {10000, 0x0000FF}}));
    // Both axis points lie on the same horizontal line through the centre, so the ellipse has no
    // height.
    flat.SetControls(At(50, 50), At(90, 50), At(70, 50));
    const auto flatRc = Painted(flat);
    EXPECT_EQ(qRed(flatRc->GetBitmap()->GetPixel(50, 50)), 255);
}

TEST(RadialFills, ConicalPaintsRoundFromTheStartPointMirroredOnBothSides)
{
    // Red in the start point's direction (straight up) to blue opposite.
    CFillConical fill(Pairs({{0, 0x0000FF}, {10000, 0xFF0000}}));
    fill.SetControls(At(50, 50), At(50, 10));
    const auto rc = Painted(fill);
    const auto pixel = [&](int x, int y) { return rc->GetBitmap()->GetPixel(x, y); };
    EXPECT_GT(qRed(pixel(50, 10)), 240);
    EXPECT_GT(qBlue(pixel(50, 90)), 240);
    // A quarter turn either way is half way, the same on both sides.
    for (const int x : {10, 90}) {
        SCOPED_TRACE(x);
        // The colours run over half a turn and are mirrored for the other half. A point level with
        // the centre is 90 of 180 degrees away from the start, so red and blue each stand near
        // 128.
        EXPECT_TRUE(Near(qRed(pixel(x, 50)), 128, 10)) << qRed(pixel(x, 50));
        EXPECT_TRUE(Near(qBlue(pixel(x, 50)), 128, 10)) << qBlue(pixel(x, 50));
    }
    // These two pixels are mirror images about the vertical line through the centre, apart from
    // the half-pixel offset of pixel centres.
    EXPECT_TRUE(Near(qRed(pixel(20, 20)), qRed(pixel(80, 20)), 6));
}

TEST(RadialFills, TransparencyKindsGiveTheirLevelsAsOpacity)
{
    const CFillSolid red(0x0000FFu);
    CTransparencyEllipse ellipse(Levels({{0, 255}, {10000, 0}}));
    ellipse.SetControls(At(50, 50), At(90, 50), At(50, 90));
    CTransparencyConical conical(Levels({{0, 255}, {10000, 0}}));
    conical.SetControls(At(50, 50), At(90, 50));
    struct Probe
    {
        const char* name;
        const CFill* transparency;
        int x, y, alpha;
    };
    // The ellipse has a radius of 40 pixels: (70, 50) is half way out and (50, 98) lies beyond the
    // edge, where the last level goes on. The conical one starts to the right, so straight down is
    // a quarter turn and gives half opacity.
    for (const Probe& p : {Probe{"ellipse centre", &ellipse, 50, 50, 255}, Probe{"ellipse half", &ellipse, 70, 50, 128},
                           Probe{"ellipse outside", &ellipse, 50, 98, 0}, Probe{"conical start", &conical, 95, 50, 255},
                           Probe{"conical opposite", &conical, 5, 50, 0},
                           Probe{"conical quarter", &conical, 50, 95, 128}}) {
        SCOPED_TRACE(p.name);
        const auto rc = Painted(red, *p.transparency);
        const QRgb pixel = rc->GetBitmap()->GetPixel(p.x, p.y);
        EXPECT_TRUE(Near(qAlpha(pixel), p.alpha, 12)) << qAlpha(pixel);
    }
}

TEST(RadialFills, BitmapTransparencyTakesThePicturesGreyLevels)
{
    // A ramp from black (left) to white (right) over the whole context.
    const CFillSolid blue(0xFF0000u);
    for (const bool whiteTransparent : {false, true}) {
        SCOPED_TRACE(whiteTransparent);
        CTransparencyBitmap ramp;
        ramp.SetBitmap(GreyRamp(101));
        // The picture is 101 columns wide and laid over 101 pixels, so column x falls on pixel x;
        // the last column lies outside the 100-pixel context. The single row is stretched over the
        // full height.
        ramp.SetControlsForNonTiling(CRect(0, 0, 101 * Px, 100 * Px));
        ramp.SetWhiteTransparent(whiteTransparent);
        const auto rc = Painted(blue, ramp);
        const int left = qAlpha(rc->GetBitmap()->GetPixel(1, 50));
        const int right = qAlpha(rc->GetBitmap()->GetPixel(98, 50));
        // Blue must be present exactly where the pixel has some opacity.
        EXPECT_EQ(qBlue(rc->GetBitmap()->GetPixel(98, 50)) > 0, right > 0);
        // Pixel 1 has grey level 2 and pixel 98 level 249. Normally the level is the opacity; with
        // white transparent it is reversed, giving about 253 on the left and 6 on the right.
        EXPECT_LT(whiteTransparent ? right : left, 12);
        EXPECT_GT(whiteTransparent ? left : right, 243);
        // The middle has level 127, which stays near half opacity in either direction.
        EXPECT_TRUE(Near(qAlpha(rc->GetBitmap()->GetPixel(50, 50)), 128, 10));
    }
    // Without a picture it changes nothing.
    const auto rc = Painted(blue, CTransparencyBitmap());
    EXPECT_EQ(qAlpha(rc->GetBitmap()->GetPixel(50, 50)), 255);
}
