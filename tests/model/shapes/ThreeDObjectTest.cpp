/*
 * Exercises a 3-D object that wraps one content shape and shows it as a rendered solid. MakeThreeD
 * returns an object whose effects are already fed, Drawn renders it onto a transparent image, and
 * OpaquePixels measures what appeared. Much of the checking turns on state: UpdateEffects or
 * UpdatePreview makes the effects current, while a new colour or a visitor's new resolution leaves
 * them stale. The resolution itself has a current and a pending value, and rendering moves the
 * pending one over.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <memory>

#include "ShapeTestSupport.h"
#include "model/Hyperlink.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "model/visitors/EffectExportResolution.h"
#include "model/visitors/EffectPrintResolution.h"
#include "model/visitors/EffectsVisitor.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DOutline.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/threed/Parameters.h"
#include "support/RoundTrip.h"

using namespace ShapeTest;

namespace {

// In document units this is 96 pixels of 750 units at 96 dpi.
constexpr int kInch = 72000;

// A 3-D object around a filled inch square, fed at the default resolution.
std::unique_ptr<ThreeDObject> MakeThreeD()
{
    // UpdateEffects comes last because it feeds the content and parameters as they stand; size,
    // brush or bevel set after it would not be in what was fed. The content is handed to
    // AppendChild as a raw pointer and is not deleted here.
    auto threeD = std::make_unique<ThreeDObject>();
    auto* content = new QuickShape;
    content->SetSize(CSize(kInch, kInch));
    SetSolidBrush(*content, 0x2080E0);
    threeD->AppendChild(content);
    V3dApplet::Parameters parameters;
    parameters.SetBevelKind(V3dApplet::Parameters::BevelFlat);
    parameters.SetLength(1, kInch / 10);
    parameters.SetLength(2, kInch / 10);
    threeD->SetParameters(parameters);
    threeD->UpdateEffects(content);
    return threeD;
}

int OpaquePixels(const QImage& image)
{
    // Any alpha above zero counts, so half-covered pixels along an edge are included.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

// Renders just the content at 96 dpi. The default 200 pixels span 150000 units, about two inches,
// which leaves room to the right of and below a one-inch shape; what lies at negative coordinates
// is cut off.
QImage Drawn(ThreeDObject& object, int size = 200)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill the alpha counts would mean
    // nothing.
    image.fill(Qt::transparent);
    VorelGDI::CRenderContextStack rc(image, 96);
    object.RenderContent(rc);
    // Painting is ended before the image is returned, while the context that refers to it still
    // exists.
    rc.EndPainting();
    return image;
}

} // namespace

// An object with no child has to answer each query with an empty or neutral result instead of
// reaching for content. IsClosedShape has nothing to ask either, and gives back the value it was
// passed.
TEST(ThreeDObjectTest, WithoutContentItHasNoBoundsDrawsNothingAndForwardsNothing)
{
    ThreeDObject threeD;
    threeD.UpdateEffects(nullptr);
    EXPECT_TRUE(threeD.GetBBox(true).IsRectEmpty());
    EXPECT_TRUE(threeD.IsEmpty());
    EXPECT_TRUE(threeD.GetText().IsEmpty());
    EXPECT_TRUE(threeD.GetHyperlink() == nullptr);
    EXPECT_FALSE(threeD.CanHaveHyperlink());
    EXPECT_FALSE(threeD.IsMergeField());
    EXPECT_EQ(OpaquePixels(Drawn(threeD)), 0);
    V2DCurve traced;
    threeD.GetTracedOutline(traced);
    EXPECT_EQ(traced.GetOnCurveCount(), 0);
    EXPECT_EQ(threeD.GetDescription(), CString(u"3D Object"));
    EXPECT_TRUE(threeD.IsClosedShape(true));
    EXPECT_FALSE(threeD.IsClosedShape(false));
}

TEST(ThreeDObjectTest, ContentIsShownExtrudedAndTracedInsideTheBox)
{
    auto threeD = MakeThreeD();
    const VCRect box = threeD->GetBBox(true);
    // Turned and extruded, the body reaches beyond the inch square.
    EXPECT_GT(box.Width(), kInch / 2);
    EXPECT_GT(box.Height(), kInch / 2);
    // The threshold is far below the 9216 pixels of a flat 96 x 96 square, so it shows that a body
    // was drawn without fixing its exact size.
    EXPECT_GT(OpaquePixels(Drawn(*threeD)), 1000);
    V2DCurve traced;
    threeD->GetTracedOutline(traced);
    ASSERT_GE(traced.GetOnCurveCount(), 3);
    EXPECT_TRUE(traced.IsClosed());
    // The trace goes round the body: inside the box, reaching across it.
    int left = box.right, right = box.left;
    // left and right start at the opposite edges of the box, so the first point already narrows
    // both. The one unit of slack on either side allows for rounding.
    for (int i = 0; i < traced.GetPointCount(); ++i) {
        EXPECT_GE(traced.GetPoint(i).x, box.left - 1);
        EXPECT_LE(traced.GetPoint(i).x, box.right + 1);
        left = std::min(left, int(traced.GetPoint(i).x));
        right = std::max(right, int(traced.GetPoint(i).x));
    }
    // The trace must span more than nine tenths of the box: for a box 80000 units wide, more than
    // 72000. A trace of some small part of the body would fail here.
    EXPECT_GT(right - left, box.Width() * 9 / 10);
    // A copy is fed from the source's content, before it has content of
    // its own.
    std::unique_ptr<ThreeDObject> copy(static_cast<ThreeDObject*>(threeD->Clone()));
    // This must hold before the child is appended below, for the clone starts without content and
    // cannot feed itself.
    EXPECT_TRUE(copy->AreEffectsCurrent());
    copy->AppendChild(threeD->GetContentObject()->Clone());
    EXPECT_EQ(copy->GetBBox(true), box);
}

// Saves and reloads through the archive and through properties, the latter with both values of the
// writesAll switch. The resolution is set to 150 because a property form without that key reads as
// 96, so a lost value would show.
TEST(ThreeDObjectTest, BothStoredFormsKeepParametersAndResolution)
{
    auto threeD = MakeThreeD();
    ASSERT_TRUE(threeD->Set3dResolution(150));
    auto archived = ArchiveObjectRoundTrip<ThreeDObject>(*threeD);
    ASSERT_TRUE(archived);
    EXPECT_EQ(archived->GetParameters(), threeD->GetParameters());
    EXPECT_EQ(archived->Get3dResolution(), 150);
    ASSERT_TRUE(archived->GetContentObject());
    for (bool writesAll : {false, true}) {
        auto read = PropertyRoundTrip<ThreeDObject>(*threeD, writesAll);
        ASSERT_TRUE(read) << writesAll;
        EXPECT_EQ(read->GetParameters(), threeD->GetParameters());
        EXPECT_EQ(read->Get3dResolution(), 150);
    }
}

TEST(ThreeDObjectTest, SchemaOneHasNoResolutionAndKeepsTheOneBefore)
{
    // Set up with a resolution of 200 so that the reader's own 120 can be told from a value that
    // slipped through from the bytes.
    ThreeDObject written;
    V3dApplet::Parameters parameters;
    parameters.SetRotation(10, 20, 30);
    written.SetParameters(parameters);
    written.Set3dResolution(200);
    // The schema-2 form without its resolution word is the schema-1 form.
    QByteArray bytes = ArchiveBytes([&](CArchive& ar) { written.Serialize(ar); });
    // Four bytes of schema number at the front and two of resolution at the end are edited below,
    // so there must be more than those six.
    ASSERT_GT(bytes.size(), 6);
    bytes.chop(2);
    const LONG one = 1;
    // The schema number is overwritten in place with the machine's own byte order, and the length
    // stays the same.
    bytes.replace(qsizetype(0), qsizetype(4), reinterpret_cast<const char*>(&one), qsizetype(4));
    ThreeDObject read;
    read.Set3dResolution(120);
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(read.GetParameters(), parameters);
    // Loading leaves the resolution alone when the form has none: the 120 set beforehand survives,
    // neither reset to a default nor read as 200.
    EXPECT_EQ(read.Get3dResolution(), 120);
}

// Covers the ways a resolution can come in: the direct setter, the pending setter and the stored
// property. A refused value leaves the earlier one in place, except that a negative pending
// resolution becomes 0, the state with nothing pending.
TEST(ThreeDObjectTest, ResolutionBelowOneIsRefusedEverywhere)
{
    auto threeD = MakeThreeD();
    EXPECT_FALSE(threeD->Set3dResolution(0));
    EXPECT_FALSE(threeD->Set3dResolution(-3));
    EXPECT_EQ(threeD->Get3dResolution(), ThreeDObject::DefaultResolution);
    threeD->Set3dPendingResolution(-1);
    EXPECT_EQ(threeD->Get3dPendingResolution(), 0);

    // "DPI_3d": absent gives the layer effects' resolution; 0 is refused
    // and the resolution before stays.
    const struct
    {
        // Whether the key is put into the properties at all; when false, the stored number is
        // ignored.
        bool present;
        int stored;
        int expected;
    } cases[] = {{false, 0, 96}, {true, 0, 50}, {true, 300, 300}};
    for (const auto& c : cases) {
        // At its default resolution the key is left out.
        ThreeDObject plain;
        VCClassPropertySession write(nullptr, false, false);
        ASSERT_TRUE(plain.GetProperties(write.GetRoot()));
        IClassProperty* node = write.GetRoot();
        CVariant stored;
        // The key has to be missing at this point, or the case without it would test a stored
        // value instead.
        EXPECT_FALSE(node->GetValue(u"DPI_3d", stored));
        if (c.present)
            node->SetValue(u"DPI_3d", CVariant(c.stored));
        ThreeDObject read;
        // Starting from 50 separates the outcomes: 96 means that the missing key was replaced by a
        // default, 50 that the stored 0 was refused, and 300 that the stored value was taken.
        read.Set3dResolution(50);
        ASSERT_TRUE(read.SetProperties(node));
        EXPECT_EQ(read.Get3dResolution(), c.expected) << c.present << " " << c.stored;
    }
    // A huge resolution draws, bounded.
    ASSERT_TRUE(threeD->Set3dResolution(1000000000));
    // The content is fed again after the change, so the drawing below works with the new
    // resolution and not with what MakeThreeD prepared.
    threeD->UpdateEffects(threeD->GetContentObject());
    EXPECT_GT(OpaquePixels(Drawn(*threeD, 50)), 0);
}

// An inch of 72000 units divided by the resolution gives the pixel size, and a quarter of that is
// the tolerance. At 96 dpi this is 750 / 4 = 187.5, of which the whole 187 is expected although
// the type is double; 300 dpi gives 240 / 4 = 60 and 72 dpi gives 1000 / 4 = 250.
TEST(ThreeDObjectTest, FlatteningToleranceIsAQuarterPixel)
{
    const struct
    {
        int resolution;
        double tolerance;
    } cases[] = {{96, 187}, {300, 60}, {72, 250}};
    for (const auto& c : cases)
        EXPECT_EQ(ThreeDObject::FlatteningTolerance(c.resolution), c.tolerance) << c.resolution;
}

TEST(ThreeDObjectTest, UnitScaleLeavesItAndFixedQualityIgnoresSettings)
{
    auto threeD = MakeThreeD();
    const VCRect before = threeD->GetBBox(true);
    // A scale of one must leave the box exactly equal, without drift from rounding.
    threeD->Transform(V2DLtGeneral(V2DLtScale(1, 1)));
    EXPECT_EQ(threeD->GetBBox(true), before);

    V3dApplet::Parameters fixed = threeD->GetParameters();
    fixed.SetQuality(V3dApplet::Parameters::FixedQuality);
    threeD->SetParameters(fixed);
    threeD->UpdateEffects(threeD->GetContentObject());
    // Drawn for its effect on the object alone; the image is dropped. Rendering must not write
    // another quality back into the parameters.
    Drawn(*threeD);
    EXPECT_EQ(threeD->GetParameters().GetQuality(), V3dApplet::Parameters::FixedQuality);
}

// The steps build on one another, so their order matters: the resolution goes from the default to
// 200, then to 150 by way of the pending value, and the print visitor is judged against that 150.
TEST(ThreeDObjectTest, EffectVisitorsSwitchTheResolution)
{
    auto threeD = MakeThreeD();
    {
        // This visitor changes the current resolution at once, which leaves the effects stale.
        EffectsVisitor visitor(200, false);
        threeD->Accept(&visitor);
    }
    EXPECT_EQ(threeD->Get3dResolution(), 200);
    EXPECT_FALSE(threeD->AreEffectsCurrent());
    {
        // This one merely records a pending resolution and leaves the change itself to the next
        // rendering.
        EffectExportResolution visitor(150);
        threeD->Accept(&visitor);
    }
    EXPECT_EQ(threeD->Get3dPendingResolution(), 150);
    // The next drawing takes the pending resolution over.
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    VorelGDI::CRenderContextStack rc(image, 96);
    threeD->Render(rc);
    EXPECT_EQ(threeD->Get3dResolution(), 150);
    EXPECT_EQ(threeD->Get3dPendingResolution(), 0);
    {
        // Printing raises a lower resolution only.
        EffectPrintResolution visitor(nullptr, 300);
        // The object is at 150 here, so a print resolution of 300 is higher and becomes pending.
        threeD->Accept(&visitor);
        EXPECT_EQ(threeD->Get3dPendingResolution(), 300);
        // With 600 in force and the earlier pending 300 cleared by hand, a second visit has
        // nothing to raise. Without the clearing, the old 300 would still be there and the check
        // below would fail.
        threeD->Set3dResolution(600);
        threeD->Set3dPendingResolution(0);
        threeD->Accept(&visitor);
        EXPECT_EQ(threeD->Get3dPendingResolution(), 0);
    }
}

TEST(ThreeDObjectTest, TheSelectionOutlineIsTheContentsShapeInDarkBlue)
{
    auto threeD = MakeThreeD();
    V2DOutline outline;
    // Recorded in the content's own coordinates, so the box is the plain inch square at the
    // origin, without the turn and depth of the solid.
    ThreeDObject::RecordContentOutline(*threeD->GetContentObject(), outline);
    ASSERT_EQ(outline.GetCount(), 1);
    EXPECT_EQ(outline.GetBBox(), CRect(0, 0, kInch, kInch));
    // The inch covers 96 of the 120 pixels, so column 48 is the middle of the top edge and (48,
    // 48) the centre of the square.
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    VorelGDI::CRenderContextStack rc(image, 96);
    threeD->DrawContentOutline(rc);
    rc.EndPainting();
    // The top edge is drawn (row 0 or 1, however the pixel grid falls), the
    // inside is not filled.
    const QRgb edge =
        qAlpha(image.pixel(48, 0)) > qAlpha(image.pixel(48, 1)) ? image.pixel(48, 0) : image.pixel(48, 1);
    EXPECT_GT(qBlue(edge), 0) << std::hex << edge;
    // Partial coverage of an edge pixel lowers its alpha but adds no red or green, so these checks
    // hold however the line falls on the grid.
    EXPECT_EQ(qRed(edge), 0);
    EXPECT_EQ(qGreen(edge), 0);
    EXPECT_EQ(qAlpha(image.pixel(48, 48)), 0);
}

// A brush set on the 3-D object is kept there and passed on to the content, and the rendering made
// from the old colour then counts as out of date until the preview is updated.
TEST(ThreeDObjectTest, RecolouringReachesTheContentAndStalesTheEffects)
{
    auto threeD = MakeThreeD();
    ASSERT_TRUE(threeD->AreEffectsCurrent());
    const VorelGDI::CFillSolid red(0x0000FF);
    threeD->SetBrushFill(&red);
    EXPECT_TRUE(*threeD->GetContentObject()->GetBrushFill() == red);
    EXPECT_TRUE(*threeD->GetBrushFill() == red);
    EXPECT_FALSE(threeD->AreEffectsCurrent());
    // The next preview update feeds the new colour.
    threeD->UpdatePreview(96, true);
    EXPECT_TRUE(threeD->AreEffectsCurrent());
    const QImage image = Drawn(*threeD);
    int reddest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            reddest = std::max(reddest, qRed(image.pixel(x, y)) - qBlue(image.pixel(x, y)));
    EXPECT_GT(reddest, 100);
}

TEST(ThreeDObjectTest, ARenderingWithoutVisiblePixelsTracesAsTheWholeBox)
{
    auto threeD = MakeThreeD();
    const VorelGDI::CTransparencyFlat clear(0);
    // The transparency is set straight on the content, past the 3-D object, so the effects are fed
    // again explicitly before tracing.
    threeD->GetContentObject()->SetBrushTransparency(&clear);
    threeD->UpdateEffects(threeD->GetContentObject());
    const VCRect box = threeD->GetBBox(true);
    V2DCurve traced;
    threeD->GetTracedOutline(traced);
    ASSERT_GE(traced.GetOnCurveCount(), 4);
    // Starts as an empty rectangle at the first traced point and grows to take in the others. The
    // result must equal the bounding box exactly, without the slack allowed for a traced body.
    CRect corners(traced.GetPoint(0), traced.GetPoint(0));
    for (int i = 0; i < traced.GetPointCount(); ++i) {
        const CPoint& p = traced.GetPoint(i);
        corners = CRect(std::min(corners.left, p.x), std::min(corners.top, p.y), std::max(corners.right, p.x),
                        std::max(corners.bottom, p.y));
    }
    EXPECT_EQ(corners, CRect(box));
}
