/*
 * Tests border art that is cut into a three by three grid of tiles and laid round a rectangle.
 * Four ratios, in the order left, right, top, bottom, say how much of the picture each band takes;
 * together with the weight, the flags and the fitted rectangle they give the margins, and those
 * give the box and the drawing. The tests follow these settings through setting, reading, copying,
 * scaling and rendering. Lengths use 72000 units to the inch and the bitmaps 750 units to the
 * pixel.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../GoldenImage.h"
#include "ShapeTestSupport.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/DecorationObjectPosition.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CAlphaBitmapRC.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/COptions.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"

using namespace VorelGDI;
using ShapeTest::TileResource;

namespace {

constexpr float kThird = 1.0f / 3.0f;
constexpr DWORD kProportional = TiledBorderProportional;
// Placement 0 is outside the rectangle, 1 is centred on its edge and 2 is inside. The cast comes
// first so that the shift is done on an unsigned value.
constexpr DWORD PlacementFlag(int placement)
{
    return DWORD(placement) << TiledBorderPlacementShift;
}

// The smart pointer from TileResource lasts only to the end of the statement that builds the
// decoration, so the decoration has to hold the resource itself from its constructor on.
std::unique_ptr<DecorationObject> Decoration(DWORD flags = TiledBorderSides, int weight = 18000)
{
    auto decoration = std::make_unique<DecorationObject>(TileResource().get());
    decoration->SetBorderFlags(flags);
    decoration->SetWeight(weight);
    return decoration;
}

// The rectangle comes in by value, so the caller's copy stays available for comparison after
// AdjustRectForBorder has changed this one in place.
RECT Adjusted(DecorationObject& decoration, RECT rect, bool outward)
{
    decoration.AdjustRectForBorder(rect, outward);
    return rect;
}

void ExpectRect(const RECT& actual, const RECT& expected)
{
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

} // namespace

TEST(DecorationObject, ANewDecorationRunsRoundAllSidesAQuarterInchWideInThirds)
{
    const DecorationObject decoration;
    // 15 is all four sides together, and 18000 units are a quarter of 72000.
    EXPECT_EQ(decoration.GetBorderFlags(), 15u);
    EXPECT_EQ(decoration.GetWeight(), 18000);
    for (float ratio : decoration.GetTileRatios())
        EXPECT_FLOAT_EQ(ratio, kThird);
    EXPECT_EQ(decoration.GetResource(), nullptr);
    EXPECT_FALSE(decoration.HasTiles());
}

TEST(DecorationObject, TileRatiosAreKeptSaneWhenSetAndWhenRead)
{
    struct Case
    {
        const char* name;
        TileRatios given;
        TileRatios kept;
    };
    // Left with right and top with bottom are limited as separate pairs, because each pair shares
    // one dimension of the picture. A pair summing to 1 or more is scaled to 0.98 with its
    // proportion kept: 1.5 and 0.5 sum to 2, so both are multiplied by 0.49 and give 0.735 and
    // 0.245. Negative and non-finite values must become zero before the sum is taken, or one NaN
    // would spoil its partner.
    const std::vector<Case> cases = {
        {"ordinary ratios stay", {0.25f, 0.3f, 0.1f, 0.2f}, {0.25f, 0.3f, 0.1f, 0.2f}},
        {"negative becomes zero", {-0.5f, 0.3f, 0.2f, -1.f}, {0.f, 0.3f, 0.2f, 0.f}},
        {"not a number becomes zero", {NAN, 0.3f, INFINITY, 0.2f}, {0.f, 0.3f, 0.f, 0.2f}},
        {"a pair summing to 1 is scaled to 0.98", {0.5f, 0.5f, 0.25f, 0.75f}, {0.49f, 0.49f, 0.245f, 0.735f}},
        {"a pair above 1 is scaled to 0.98", {1.5f, 0.5f, 0.1f, 0.1f}, {0.735f, 0.245f, 0.1f, 0.1f}},
        {"one ratio alone above 1", {2.f, 0.f, 0.f, 0.f}, {0.98f, 0.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecorationObject set;
        set.SetTileRatios(c.given[0], c.given[1], c.given[2], c.given[3]);

        // Read from a stored form written by another program.
        VCClassPropertySession session(nullptr, true, false);
        IClassProperty* node = session.GetRoot();
        for (float ratio : c.given)
            node->AddChild(u"TileRatios")->SetValue(u"value", CVariant(double(ratio)));
        DecorationObject read;
        ASSERT_TRUE(read.SetProperties(node));

        // And from an archive.
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            // Written by hand in the order Serialize reads: the drawable part, the resource,
            // flags, weight, four ratios and a string. A change to that order has to be made here
            // too.
            DecorationObject().DrawObject::Serialize(ar);
            ar.WriteObject(nullptr);
            ar << DWORD(15) << LONG(18000);
            for (float ratio : c.given)
                ar << ratio;
            ar << CString();
        });
        DecorationObject archived;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { archived.Serialize(ar); }), 0);

        // All three ways in must give the same result, so no route may store ratios without
        // limiting them.
        for (const DecorationObject* object : {&set, &read, &archived})
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(object->GetTileRatios()[i], c.kept[i], 1e-6) << i;
    }
}

TEST(DecorationObject, FewerStoredRatiosLeaveTheRestAsTheyWere)
{
    VCClassPropertySession session(nullptr, true, false);
    IClassProperty* node = session.GetRoot();
    // One stored value replaces the first ratio alone. This differs from a reset: ratios that are
    // not stored keep what the object held before the read.
    node->AddChild(u"TileRatios")->SetValue(u"value", CVariant(0.2));
    DecorationObject read;
    read.SetTileRatios(0.1f, 0.15f, 0.25f, 0.3f);
    ASSERT_TRUE(read.SetProperties(node));
    EXPECT_FLOAT_EQ(read.GetTileRatios()[0], 0.2f);
    EXPECT_FLOAT_EQ(read.GetTileRatios()[1], 0.15f);
    EXPECT_FLOAT_EQ(read.GetTileRatios()[3], 0.3f);
}

TEST(DecorationObject, MarginsFollowThePlacementAndTheMode)
{
    const RECT box{0, 0, 100000, 50000};
    struct Case
    {
        const char* name;
        DWORD flags;
        TileRatios ratios;
        int weight;
        RECT rect;
        RECT grown;
    };
    // By weight, the smallest ratio is scaled to the weight and the others follow: 0.25, 0.5,
    // 0.25, 0.125 with weight 1000 gives a factor of 8000 and margins of 2000 left, 4000 right,
    // 2000 top and 1000 bottom. In proportion, the rectangle is the picture's middle: with 0.25 at
    // each side it is half of the whole, so a width of 100000 gets 100000 x 0.25 / 0.5 = 50000 on
    // either side. Centred placement halves the margin.
    const std::vector<Case> cases = {
        {"weight, outside",
         TiledBorderSides,
         {kThird, kThird, kThird, kThird},
         18000,
         box,
         {-18000, -18000, 118000, 68000}},
        {"weight, centred: half",
         TiledBorderSides | PlacementFlag(1),
         {kThird, kThird, kThird, kThird},
         18000,
         box,
         {-9000, -9000, 109000, 59000}},
        {"weight, inside: none",
         TiledBorderSides | PlacementFlag(2),
         {kThird, kThird, kThird, kThird},
         18000,
         box,
         box},
        {"weight: the thinnest band gets the weight",
         TiledBorderSides,
         {0.25f, 0.5f, 0.25f, 0.125f},
         1000,
         box,
         {-2000, -2000, 104000, 51000}},
        {"weight: a zero ratio makes every margin zero",
         TiledBorderSides,
         {0.f, 0.5f, 0.25f, 0.125f},
         1000,
         box,
         box},
        {"weight: only the sides that are on",
         TiledBorderLeft | TiledBorderBottom,
         {kThird, kThird, kThird, kThird},
         18000,
         box,
         {-18000, 0, 100000, 68000}},
        {"weight: reversed edges grow away from the inside",
         TiledBorderSides,
         {kThird, kThird, kThird, kThird},
         18000,
         {100000, 50000, 0, 0},
         {118000, 68000, -18000, -18000}},
        {"proportional, outside",
         TiledBorderSides | kProportional,
         {0.25f, 0.25f, 0.25f, 0.25f},
         0,
         box,
         {-50000, -25000, 150000, 75000}},
        {"proportional, centred",
         TiledBorderSides | kProportional | PlacementFlag(1),
         {0.25f, 0.25f, 0.25f, 0.25f},
         0,
         box,
         {-25000, -12500, 125000, 62500}},
        {"proportional: 2.5 rounds to 3",
         TiledBorderSides | kProportional,
         {0.25f, 0.25f, 0.25f, 0.25f},
         0,
         {0, 0, 5, 7},
         {-3, -4, 8, 11}},
        {"proportional with ratios summing to 1 stays finite",
         TiledBorderSides | kProportional,
         {0.5f, 0.5f, 0.5f, 0.5f},
         0,
         {0, 0, 100, 100},
         {-2450, -2450, 2550, 2550}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoration = Decoration(c.flags, c.weight);
        // Ratios of 0.5 and 0.5 are limited to 0.49 each here, which leaves 0.02 for the middle
        // instead of a division by zero: 100 x 0.49 / 0.02 = 2450.
        decoration->SetTileRatios(c.ratios[0], c.ratios[1], c.ratios[2], c.ratios[3]);
        const RECT grown = Adjusted(*decoration, c.rect, true);
        ExpectRect(grown, c.grown);
        // Inward undoes outward when every side is on (within rounding).
        if ((c.flags & TiledBorderSides) == TiledBorderSides) {
            // Going inward starts from the larger rectangle, so the margin has to be worked out
            // differently: outside and in proportion, 50000 is a quarter of the grown 200000, not
            // of the original 100000.
            const RECT back = Adjusted(*decoration, grown, false);
            EXPECT_NEAR(back.left, c.rect.left, 1);
            EXPECT_NEAR(back.right, c.rect.right, 1);
            EXPECT_NEAR(back.top, c.rect.top, 1);
            EXPECT_NEAR(back.bottom, c.rect.bottom, 1);
        }
    }
}

TEST(DecorationObject, WithoutAResourceItTakesNoRoomAndDrawsNothing)
{
    DecorationObject decoration;
    // 75000 units cover exactly the 100 pixels of the bitmap, so a band drawn anywhere inside the
    // fitted rectangle could reach the pixels tested.
    decoration.FitToRect(CRect(0, 0, 75000, 75000), true);
    const VCRect box = decoration.GetBBox();
    ExpectRect(box, RECT{0, 0, 75000, 75000});
    CBitmapRC rc(100, 100);
    EXPECT_EQ(decoration.Render(rc), 0);
    EXPECT_EQ(rc.GetBitmap()->GetPixel(50, 50), 0xFFFFFFFFu);
    EXPECT_EQ(rc.GetBitmap()->GetPixel(1, 1), 0xFFFFFFFFu);

    // A resource without a picture (its file is gone) gives no tiles.
    DecorationObject empty(Kernel::CPtr<VOZBitmapResource>(new VOZBitmapResource).get());
    empty.FitToRect(CRect(0, 0, 75000, 75000), true);
    EXPECT_FALSE(empty.HasTiles());
    // The same context is used again; it still has to be white after both renderings, and having
    // nothing to draw counts as success.
    EXPECT_EQ(empty.Render(rc), 0);
    EXPECT_EQ(rc.GetBitmap()->GetPixel(1, 1), 0xFFFFFFFFu);
}

TEST(DecorationObject, ArtStaysInsideTheClipOfTheContext)
{
    // Both kinds of bitmap context: the direct drawing into the bitmap
    // must not pass over a clip pushed by an owner.
    for (const bool alpha : {false, true}) {
        auto decoration = Decoration();
        // The rectangle covers pixels 20 to 80, and the 18000 margin adds 24 pixels on each side,
        // so the top band fills rows 0 to 20 across the whole width.
        decoration->FitToRect(CRect(15000, 15000, 60000, 60000), true);
        std::unique_ptr<CBitmapRC> rc =
            alpha ? std::make_unique<CAlphaBitmapRC>(1, 100, 100, 32) : std::make_unique<CBitmapRC>(100, 100);
        if (alpha)
            rc->GetBitmap()->Clear(255, 255, 255);
        // The clip ends at 37500 / 750 = 50 pixels. It is pushed before the decoration's
        // transform, so it is in the context's own units, and the pops follow in reverse order.
        rc->PushClipArea(RECT{0, 0, 37500, 75000});
        rc->PushWorldTransform(decoration->GetLocalTransform());
        decoration->Render(*rc);
        rc->PopWorldTransform();
        rc->PopClipArea();
        // The top band runs from 0 to 100 pixels; only its left half shows.
        EXPECT_NE(rc->GetBitmap()->GetPixel(25, 5), 0xFFFFFFFFu);
        EXPECT_EQ(rc->GetBitmap()->GetPixel(75, 5), 0xFFFFFFFFu);
    }
}

TEST(DecorationObject, ScalingWithTheScaleFlagScalesTheWeightByTheSmallerFactor)
{
    for (const bool scaled : {true, false}) {
        auto decoration = Decoration(TiledBorderSides | (scaled ? TiledBorderScaleWeight : 0));
        decoration->FitToRect(CRect(0, 0, 100000, 100000), true);
        // Scaling by 2 across and 3 down multiplies the weight by 2, giving 36000; without the
        // flag the weight stays at 18000 however the rectangle is scaled.
        decoration->ApplyTransform(V2DLtGeneral(V2DLtScale(2, 3)), 0);
        EXPECT_EQ(decoration->GetWeight(), scaled ? 36000 : 18000);
    }
}

TEST(DecorationObject, TheBoxIsTheFittedRectangleGrownByTheArt)
{
    auto decoration = Decoration();
    decoration->FitToRect(CRect(10000, 20000, 110000, 70000), true);
    // Fitting puts the position into the transform and leaves the box in local units starting at
    // 0. The path box is the bare rectangle and GetBBox adds the 18000 margin to it.
    EXPECT_EQ(decoration->GetTransform().GetMatrix().dx, 10000);
    ExpectRect(decoration->GetBBox(), RECT{-18000, -18000, 118000, 68000});
    ExpectRect(decoration->GetPathBBox(), RECT{0, 0, 100000, 50000});
}

TEST(DecorationObject, TilesComeFromANineTileGridAndGiveTheRatios)
{
    // 40 x 30: the corner columns are 13 pixels, the middle one 14.
    DecorationObject decoration(TileResource(3, 3, 40, 30).get());
    ASSERT_NE(decoration.GetTextureOptions(), nullptr);
    EXPECT_NEAR(decoration.GetTileRatios()[0], 13.0 / 40, 1e-6);
    EXPECT_NEAR(decoration.GetTileRatios()[1], 13.0 / 40, 1e-6);
    EXPECT_NEAR(decoration.GetTileRatios()[2], 10.0 / 30, 1e-6);
    // An opaque picture: opaque source and destination.
    EXPECT_EQ(decoration.GetTextureOptions()->m_nSourceFormat, Texture::PixelFormatRGB);
    EXPECT_EQ(decoration.GetTextureOptions()->m_nDestFormat, Texture::PixelFormatRGB);
}

TEST(DecorationObject, AnotherGridIsRebuiltOnceAndTheRebuiltResourceShared)
{
    ResourceManager manager(nullptr);
    Kernel::CPtr<VOZBitmapResource> fourTiles = TileResource(2, 2);
    // The rebuilt resource joins the manager that holds the original, and that is where a later
    // decoration can find it.
    ASSERT_TRUE(manager.AddResource(fourTiles.get()));

    DecorationObject first(fourTiles.get());
    ASSERT_NE(first.GetResource(), nullptr);
    EXPECT_NE(first.GetResource(), fourTiles.get());
    EXPECT_EQ(first.GetResource()->GetTileColumns(), 3);
    EXPECT_EQ(first.GetResource()->GetTileRows(), 3);
    // Embedded like the old one, so its picture is stored as PNG bytes.
    EXPECT_TRUE(first.GetResource()->IsEmbedded());
    EXPECT_TRUE(manager.Contains(first.GetResource()));

    DecorationObject second(fourTiles.get());
    EXPECT_EQ(second.GetResource(), first.GetResource());
    // The original and one rebuilt resource make two; a second rebuild for the same original would
    // make it three.
    EXPECT_EQ(manager.GetCount(), 2);
}

TEST(DecorationObject, SameDecorationComparesSettingsResourceAndBox)
{
    auto a = Decoration();
    a->FitToRect(CRect(0, 0, 1000, 1000), true);
    std::unique_ptr<DecorationObject> b(static_cast<DecorationObject*>(a->Clone()));
    EXPECT_TRUE(a->IsSameDecoration(*b));
    // One unit of difference in the box is allowed for as rounding, and two units are not. The
    // rectangle is put back before the weight is changed, so the last check depends on the weight
    // alone.
    b->FitToRect(CRect(0, 0, 1001, 1000), true);
    EXPECT_TRUE(a->IsSameDecoration(*b));
    b->FitToRect(CRect(0, 0, 1002, 1000), true);
    EXPECT_FALSE(a->IsSameDecoration(*b));
    b->FitToRect(CRect(0, 0, 1000, 1000), true);
    b->SetWeight(1);
    EXPECT_FALSE(a->IsSameDecoration(*b));
}

TEST(DecorationObject, ASnapshotPutsWeightAndRatiosBack)
{
    auto decoration = Decoration();
    decoration->SetTileRatios(0.1f, 0.2f, 0.3f, 0.4f);
    std::unique_ptr<ObjectPosition> position(decoration->CreatePosition(1));
    ASSERT_NE(dynamic_cast<DecorationObjectPosition*>(position.get()), nullptr);
    // Both values are changed after the snapshot, so the restored ones can only come from the
    // position object.
    decoration->SetWeight(5);
    decoration->SetTileRatios(0.3f, 0.3f, 0.3f, 0.3f);
    position->Restore(false);
    EXPECT_EQ(decoration->GetWeight(), 18000);
    EXPECT_FLOAT_EQ(decoration->GetTileRatios()[1], 0.2f);
}

TEST(DecorationObject, BothStoredFormsKeepTheArtAndItsSettings)
{
    // Sides, mode, placement, weight and ratios all differ from the defaults, so a setting that
    // was dropped in storing shows up.
    auto decoration = Decoration(TiledBorderLeft | TiledBorderTop | kProportional | PlacementFlag(1), 12345);
    decoration->SetTileRatios(0.1f, 0.2f, 0.3f, 0.4f);
    decoration->SetDisplayName(u"Rope");
    decoration->FitToRect(CRect(0, 0, 50000, 40000), true);
    // The picture is embedded and its PNG bytes are stored before writing, so that the resource
    // read back can be compared by content; it is a different object, hence the comparison through
    // the dereferenced pointers.
    decoration->GetResource()->SetEmbedding(true);
    ASSERT_TRUE(DecorationObject::StorePngData(*decoration->GetResource(),
                                               *decoration->GetResource()->GetOverallBitmap()));

    const std::unique_ptr<DecorationObject> archived = ArchiveObjectRoundTrip<DecorationObject>(*decoration);
    const std::unique_ptr<DecorationObject> properties =
        PropertyRoundTrip<DecorationObject>(*decoration, false);
    for (const DecorationObject* read : {archived.get(), properties.get()}) {
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetBorderFlags(), decoration->GetBorderFlags());
        EXPECT_EQ(read->GetWeight(), 12345);
        EXPECT_EQ(read->GetTileRatios(), decoration->GetTileRatios());
        EXPECT_EQ(read->GetDisplayName(), CString(u"Rope"));
        ASSERT_NE(read->GetResource(), nullptr);
        EXPECT_TRUE(*read->GetResource() == *decoration->GetResource());
        // GetBBox is not a const method, which is why the cast is needed.
        EXPECT_EQ(const_cast<DecorationObject*>(read)->GetBBox(), decoration->GetBBox());
    }
}

TEST(DecorationObject, AnotherKindOfResourceInTheArchiveIsRefused)
{
    DecorationObject source;
    Kernel::CPtr<BitmapResource> plain(new BitmapResource);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        source.DrawObject::Serialize(ar);
        // The resource slot is filled with a valid object of the wrong class. The read must end
        // with the bad class cause and must not leave that object in the decoration.
        ar.WriteObject(plain.get());
        ar << DWORD(15) << LONG(18000) << 0.25f << 0.25f << 0.25f << 0.25f << CString();
    });
    DecorationObject read;
    EXPECT_EQ(ArchiveLoadCause(bytes, [&](CArchive& ar) { read.Serialize(ar); }),
              CArchiveException::badClass);
    EXPECT_EQ(read.GetResource(), nullptr);
}

TEST(DecorationObject, AClassRecordOfTheDrawableSchemaHoldsTheDrawablePartAlone)
{
    DecorationObject decoration;
    decoration.SetWeight(777);
    const QByteArray current = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&decoration); });
    // Only the length of these bytes is used, to cut the decoration's own state off the end. The
    // zero ratios therefore do no harm, but each field must take as many bytes as the real one.
    const QByteArray state = ArchiveBytes([&](CArchive& ar) {
        ar.WriteObject(nullptr);
        ar << DWORD(15) << LONG(777) << 0.f << 0.f << 0.f << 0.f << CString();
    });
    // The class record: new-class tag, schema word, name length, name.
    const qsizetype name = current.indexOf("DecorationObject");
    ASSERT_GE(name, 4);
    QByteArray older = current.left(current.size() - state.size());
    // Two bytes of length stand directly before the name and the schema word before them, so its
    // low byte is at name - 4 and its high byte at name - 3. The result is schema 10.
    older[name - 4] = 10;
    older[name - 3] = 0;
    std::unique_ptr<DecorationObject> read;
    EXPECT_EQ(ArchiveLoad(older,
                          [&](CArchive& ar) {
                              read.reset(static_cast<DecorationObject*>(
                                  ar.ReadObject(RUNTIME_CLASS(DecorationObject))));
                          }),
              0);
    ASSERT_NE(read, nullptr);
    // The weight of 777 was cut away, so the new object has to keep the default it was built with.
    EXPECT_EQ(read->GetWeight(), DecorationObject::kDefaultWeight);
}

TEST(DecorationObject, GoldenPicturesOfEachPlacementAndMarginMode)
{
    struct Case
    {
        const char* file;
        DWORD flags;
    };
    const std::vector<Case> cases = {
        {"decoration-outside-weight.png", TiledBorderSides},
        {"decoration-centred-weight.png", TiledBorderSides | PlacementFlag(1)},
        {"decoration-inside-weight.png", TiledBorderSides | PlacementFlag(2)},
        {"decoration-outside-proportional.png", TiledBorderSides | kProportional},
        {"decoration-centred-proportional.png", TiledBorderSides | kProportional | PlacementFlag(1)},
        {"decoration-inside-proportional.png", TiledBorderSides | kProportional | PlacementFlag(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A weight of 7500 is 10 pixels. In proportion, ratios of 0.15 leave 0.7 for the middle,
        // so the margin outside is 45000 x 0.15 / 0.7, about 9643 units or just under 13 pixels,
        // and the two modes give different pictures.
        auto decoration = Decoration(c.flags, 7500);
        decoration->SetTileRatios(0.15f, 0.15f, 0.15f, 0.15f);
        // A 60-pixel box in the middle of 120 pixels, outlined in grey.
        decoration->FitToRect(CRect(22500, 22500, 67500, 67500), true);
        for (const bool alpha : {false, true}) {
            std::unique_ptr<CBitmapRC> rc = alpha ? std::make_unique<CAlphaBitmapRC>(1, 120, 120, 32)
                                                  : std::make_unique<CBitmapRC>(120, 120);
            if (alpha)
                rc->GetBitmap()->Clear(255, 255, 255);
            rc->PushWorldTransform(decoration->GetLocalTransform());
            decoration->Render(*rc);
            rc->PopWorldTransform();
            // Converting to a format without alpha puts the images from both contexts on the same
            // footing before they are compared.
            QImage image = rc->GetBitmap()->GetImage().convertToFormat(QImage::Format_RGB32);
            for (int i = 30; i < 90; ++i) {
                image.setPixel(i, 30, qRgb(128, 128, 128));
                image.setPixel(30, i, qRgb(128, 128, 128));
            }
            // The direct drawing into the bitmap and the context's drawing
            // give the same picture.
            ExpectMatchesGolden(image, c.file);
        }
    }
}

// A cut of its own (a copy's, or one read back) stays when the art is
// drawn: the tiles are made then, and must not put the grid's thirds back.
TEST(DecorationObject, DrawingKeepsTheArtsOwnCut)
{
    auto decoration = Decoration();
    // These values are far enough from the grid's thirds that a reset while drawing could not go
    // unnoticed.
    decoration->SetTileRatios(0.1f, 0.2f, 0.3f, 0.4f);
    decoration->FitToRect(CRect(15000, 15000, 60000, 60000), true);
    decoration->GetResource()->SetEmbedding(true);
    ASSERT_TRUE(DecorationObject::StorePngData(*decoration->GetResource(),
                                               *decoration->GetResource()->GetOverallBitmap()));
    DecorationObject copy(*decoration);
    const std::unique_ptr<DecorationObject> read = ArchiveObjectRoundTrip<DecorationObject>(*decoration);
    ASSERT_NE(read, nullptr);
    for (DecorationObject* drawn : {&copy, read.get()}) {
        CBitmapRC rc(100, 100);
        drawn->Render(rc);
        RECT box{0, 0, 50000, 50000};
        // Drawing into a given box is a second way to use the tiles, so it follows Render on the
        // same object before the ratios are checked.
        drawn->DrawDecoration(rc, &box);
        EXPECT_EQ(drawn->GetTileRatios(), (TileRatios{0.1f, 0.2f, 0.3f, 0.4f}));
    }
}
