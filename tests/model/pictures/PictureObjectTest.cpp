/*
 * Draws, fits, copies and stores bare picture frames, and checks the results by pixel, by
 * rectangle and by value. Most drawing tests take a picture from Picture() and render it through
 * Draw() onto white, where the 4 pixel margin shows anything that leaves the box; some also
 * compare a golden image. Fitting tests use FramedPicture, because FitToFrame leaves a picture
 * without a resource alone. The storage tests send a picture through the archive and the property
 * form, and write older archives by hand. Each test builds its own pictures, so none depends on
 * the order of running.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>

#include "support/WhiteImage.h"
#include "../GoldenImage.h"
#include "model/Border.h"
#include "model/connect/Port.h"
#include "model/pictures/PictureObject.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/render/CVectorRC.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"

namespace {

constexpr LONG kPx = 750;
constexpr int kStarShape = 2;

// A picture of 40 x 30 pixels (or the size given) at (4, 4) of a white
// image 8 pixels larger each way.
std::unique_ptr<PictureObject> Picture(int width = 40, int height = 30)
{
    auto picture = std::make_unique<PictureObject>();
    picture->SetSize(CSize(width * kPx, height * kPx));
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(4 * kPx, 4 * kPx)));
    return picture;
}

QImage Draw(PictureObject& picture, const std::function<void(VorelGDI::CRenderContextStack&)>& setUp = {})
{
    // Reckons with the Size alone: a picture with a Scale above 1 could run past the image. The
    // default 40 x 30 gives 48 x 38, the size a blank image must have to compare equal.
    QImage image = WhiteImage(int(picture.GetSize().cx / kPx) + 8, int(picture.GetSize().cy / kPx) + 8);
    {
        // The braces end the context before the image is converted and read.
        VorelGDI::CRenderContextStack rc(image, 96);
        if (setUp)
            setUp(rc);
        // The set-up runs before this push, so it sees the context without the picture's
        // transform. The push is needed because Render draws in the picture's own coordinates and
        // would otherwise start at the image's corner.
        rc.PushWorldTransform(picture.GetLocalTransform());
        picture.Render(rc);
        rc.PopWorldTransform();
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

int Grey(QRgb p)
{
    return (qRed(p) + qGreen(p) + qBlue(p)) / 3;
}

// A picture kind with a resource and a natural size, for the frame fitting.
class FramedPicture : public PictureObject
{
    DECLARE_DYNAMIC(FramedPicture)

public:
    // The bitmap is never given any data: for the fitting tests it is enough that a resource
    // exists, as the 400 x 200 comes from the overrides below.
    FramedPicture() : m_pResource(new VorelGDI::BitmapResource()) {}
    VorelGDI::DocResource* GetResource() const override { return m_pResource.get(); }
    CSize GetDefaultSize() const override { return CSize(400, 200); }
    CSize GetNaturalSize() const override { return GetDefaultSize(); }

private:
    Kernel::CPtr<VorelGDI::BitmapResource> m_pResource;
};

IMPLEMENT_DYNAMIC(FramedPicture, PictureObject)

V2DPolyCurve RectCurve(const CRect& rect)
{
    V2DCurve curve;
    curve.AddRect(rect);
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    return curves;
}

} // namespace

TEST(PictureDrawing, AnEmptyPictureDrawsTheGreyCrossedBoxInsideItsRectangle)
{
    auto picture = Picture();
    const QImage image = Draw(*picture);
    ExpectMatchesGolden(image, "picture-placeholder.png");
    // The box's edge lies 1000 units (1.3 pixels) inside, its line centred
    // on it: the line covers the second column of the picture, the inside
    // is white.
    EXPECT_EQ(image.pixel(3, 20), qRgb(255, 255, 255));
    EXPECT_LT(Grey(image.pixel(5, 20)), 120);
    EXPECT_EQ(image.pixel(6, 20), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(12, 30), qRgb(255, 255, 255));
    // Both diagonals cross in the middle.
    EXPECT_LT(Grey(image.pixel(24, 19)), 200);
    EXPECT_LT(Grey(image.pixel(9, 8)), 200);
    EXPECT_LT(Grey(image.pixel(39, 8)), 200);
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));

    // Nothing in draw modes 1 and 4, nor into a raster printer.
    const QImage blank = WhiteImage(48, 38).convertToFormat(QImage::Format_ARGB32);
    const std::function<void(VorelGDI::CRenderContextStack&)> quiet[] = {
        [](VorelGDI::CRenderContextStack& rc) { rc.SetDrawMode(1); },
        [](VorelGDI::CRenderContextStack& rc) { rc.SetDrawMode(4); },
        [](VorelGDI::CRenderContextStack& rc) { rc.SetPrinterDC(true); },
    };
    for (const auto& setUp : quiet)
        EXPECT_EQ(Draw(*picture, setUp), blank) << (&setUp - quiet);
    // Draw mode 3 (printing through the document) still shows it.
    EXPECT_NE(Draw(*picture, [](VorelGDI::CRenderContextStack& rc) { rc.SetDrawMode(3); }), blank);
}

TEST(PictureDrawing, OnlyTheExactLabelsShowThePhotoIcon)
{
    auto picture = Picture();
    const QImage plain = Draw(*picture);
    picture->SetLabel(CString(u"Photo"));
    EXPECT_FALSE(picture->IsPlaceholderLabel());
    EXPECT_EQ(Draw(*picture), plain);
    picture->SetLabel(CString(u"photo"));
    EXPECT_TRUE(picture->IsPlaceholderLabel());
    const QImage icon = Draw(*picture);
    EXPECT_GT(CountDifferingPixels(icon, plain, 8), 100);
    ExpectMatchesGolden(icon, "picture-placeholder-photo.png");
    picture->SetLabel(CString(u"image"));
    EXPECT_EQ(Draw(*picture), icon);
}

TEST(PictureDrawing, AMergeFieldShowsItsNameCentredAndClipped)
{
    auto picture = Picture(120, 50);
    // Taken before the name is set, so that any pixel that differs later belongs to the label and
    // not to the placeholder.
    const QImage plain = Draw(*picture);
    // The name alone brings up the label; the merge flag is not set here.
    picture->SetMergeField(CString(u"Name"));
    const QImage label = Draw(*picture);
    ExpectMatchesGolden(label, "picture-merge-label.png");
    // Some text in the middle, nothing outside the picture's box.
    int inside = 0;
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x) {
            const bool differs = label.pixel(x, y) != plain.pixel(x, y);
            // The picture's 120 x 50 pixels start at 4, so the box ends before 124 and 54. A
            // difference beyond it means that the text was not clipped.
            const bool inBox = x >= 4 && x < 124 && y >= 4 && y < 54;
            if (differs)
                EXPECT_TRUE(inBox) << x << "," << y;
            inside += differs && inBox;
        }
    EXPECT_GT(inside, 20);
}

TEST(PictureDrawing, AFeatheredStarCropClipsTheContentSoftly)
{
    auto picture = Picture();
    picture->SetCropShape(new V2DQuickShape(kStarShape));
    picture->SetClipFeather(2 * kPx);
    const VorelGDI::CFillSolid blue(VorelGDI::MakeColourWord(0, 0, 255));
    picture->SetBrushFill(&blue);
    const QImage image = Draw(*picture);
    ExpectMatchesGolden(image, "picture-star-crop-feathered.png");
    // Corners of the box lie outside the star.
    EXPECT_EQ(image.pixel(6, 6), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(41, 31), qRgb(255, 255, 255));
}

TEST(PictureDrawing, TheHighlightIsClippedToTheCropAndOnlyOnScreen)
{
    auto picture = Picture();
    picture->SetCropShape(new V2DQuickShape(kStarShape));
    QImage image = WhiteImage(48, 38);
    {
        VorelGDI::CRenderContextStack rc(image, 96);
        rc.PushWorldTransform(picture->GetLocalTransform());
        picture->RenderHighlight(rc);
        // The second call must add nothing. It goes to the same image, so a tint laid on here as
        // well would come on top of the first and pull the centre's red further down towards the
        // bound of 224.
        rc.SetDrawMode(2);
        picture->RenderHighlight(rc);
        rc.PopWorldTransform();
    }
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_LT(qRed(image.pixel(24, 19)), 255);
    EXPECT_GT(qRed(image.pixel(24, 19)), 224);
}

TEST(PictureCrop, TheCropOutlineFollowsTheScaledSize)
{
    PictureObject picture;
    picture.SetSize(CSize(1000, 500));
    // The Scale is in place when the shape arrives, so the outline comes out at 1000 x 500 times
    // 2, which is 2000 x 1000.
    picture.SetScale(V2DLtScale(2, 2));
    picture.SetCropShape(new V2DQuickShape());
    EXPECT_EQ(picture.GetClipArea().GetBBox(), CRect(0, 0, 2000, 1000));
    EXPECT_TRUE(picture.IsFrameObject());
    // A transform scales the Size's Scale and recomputes the outline.
    picture.Transform(V2DLtGeneral(V2DLtScale(1.5, 1)));
    EXPECT_EQ(picture.GetClipArea().GetBBox(), CRect(0, 0, 3000, 1000));
    // Clearing the shape leaves the clip area.
    picture.SetCropShape(nullptr);
    EXPECT_EQ(picture.GetCropShape(), nullptr);
    EXPECT_EQ(picture.GetClipArea().GetBBox(), CRect(0, 0, 3000, 1000));
}

TEST(PictureFit, FlagsAndAlignmentsPlaceTheContentWhileTheFrameStays)
{
    struct Case
    {
        const char* name;
        std::function<void(PictureObject&)> flags;
        // Rows of three: 4 is the centre, 8 the lower right corner. Values outside 0 to 8 put the
        // content at the origin, which is also the frame's top left here.
        int alignment;
        CRect content; // in the frame's coordinates
    };
    auto none = [](PictureObject& p) { p.SetScaleToFitMax(false); };
    auto natural = [](PictureObject& p) { p.SetNoScale(true); };
    auto stretch = [](PictureObject& p) { p.SetStretchToFit(true); };
    // The ratios are 1000 / 400 = 2.5 and 600 / 200 = 3. Fitting inside takes 2.5, giving 1000 x
    // 500 with 50 left above and below.
    auto fitMin = [](PictureObject& p) { p.SetScaleToFitMin(true); };
    // Filling takes the larger ratio, 3, giving 1200 x 600. Centred, the extra 200 is split into
    // 100 on each side; with alignment 8 it all runs out to the left, from -200.
    auto fitMax = [](PictureObject& p) { p.SetScaleToFitMax(true); };
    // Natural 400 x 200 content in a frame of 1000 x 600.
    const Case cases[] = {
        {"natural", natural, 0, {0, 0, 400, 200}},       {"natural", natural, 1, {300, 0, 700, 200}},
        {"natural", natural, 2, {600, 0, 1000, 200}},    {"natural", natural, 3, {0, 200, 400, 400}},
        {"natural", natural, 4, {300, 200, 700, 400}},   {"natural", natural, 5, {600, 200, 1000, 400}},
        {"natural", natural, 6, {0, 400, 400, 600}},     {"natural", natural, 7, {300, 400, 700, 600}},
        {"natural", natural, 8, {600, 400, 1000, 600}},  {"natural", natural, 9, {0, 0, 400, 200}},
        {"natural", natural, -1, {0, 0, 400, 200}},      {"stretch", stretch, 4, {0, 0, 1000, 600}},
        {"fit inside", fitMin, 4, {0, 50, 1000, 550}},   {"fill", fitMax, 4, {-100, 0, 1100, 600}},
        {"fill", fitMax, 8, {-200, 0, 1000, 600}},       {"no flag", none, 4, {300, 200, 700, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.alignment);
        FramedPicture picture;
        picture.SetSize(CSize(800, 400));
        picture.SetScale(V2DLtScale(0.5, 0.5));
        picture.SetClipArea(RectCurve(CRect(0, 0, 1000, 600)), true);
        c.flags(picture);
        picture.SetFrameAlignment(c.alignment);
        picture.FitToFrame();
        const V2DLtGeneral local = picture.GetLocalTransform();
        // The content is the Size put through the Scale and then the transform; the clip area
        // below already includes the Scale and gets the transform alone.
        RECT content{0, 0, 800, 400};
        picture.GetScale().ApplyTo(content);
        local.ApplyTo(content);
        EXPECT_EQ(CRect(content), c.content);
        // The clip area is held in the picture's own coordinates, so it has to shift against the
        // content for the frame to stay put. In the centred fill the content starts at -100, so
        // the clip starts 100 in.
        RECT frame = picture.GetClipArea().GetBBox();
        local.ApplyTo(frame);
        EXPECT_EQ(CRect(frame), CRect(0, 0, 1000, 600));
        // Fitting again changes nothing.
        picture.FitToFrame();
        // Filling has by now set the Scale to 1200 / 800 = 1.5. A fit that multiplied onto the
        // last Scale, rather than working from the natural size, would grow again here.
        RECT again{0, 0, 800, 400};
        picture.GetScale().ApplyTo(again);
        picture.GetLocalTransform().ApplyTo(again);
        EXPECT_EQ(CRect(again), c.content);
    }
}

TEST(PictureFit, AFrameWithoutWidthKeepsTheScaleAndAPictureWithoutResourceIsLeft)
{
    FramedPicture flat;
    flat.SetSize(CSize(800, 400));
    flat.SetScale(V2DLtScale(0.5, 0.5));
    // The width ratio is 0 / 400 = 0, the height ratio 600 / 200 = 3. A Scale of 0 would lose the
    // width for good, since no later factor brings it back.
    flat.SetClipArea(RectCurve(CRect(0, 0, 0, 600)), true);
    // Filling by height stays possible; stretching and fitting inside would
    // scale the width to nothing.
    for (auto set : {&PictureObject::SetStretchToFit, &PictureObject::SetScaleToFitMin}) {
        (flat.*set)(true);
        flat.FitToFrame();
        EXPECT_EQ(flat.GetScale().GetX(), 0.5);
        EXPECT_EQ(flat.GetScale().GetY(), 0.5);
    }

    // A frame gets its clip when fitted, and only a picture with a resource
    // is fitted.
    FramedPicture unclipped;
    unclipped.SetSize(CSize(800, 400));
    unclipped.SetIsFrameObject(true);
    unclipped.SetNoScale(true);
    // The picture has no clip area yet, so fitting must make one. The Scale of 0.5 is the natural
    // 400 over the Size's 800.
    unclipped.FitToFrame();
    EXPECT_TRUE(unclipped.HasClipArea());
    EXPECT_EQ(unclipped.GetScale().GetX(), 0.5);

    PictureObject empty;
    empty.SetSize(CSize(800, 400));
    empty.SetIsFrameObject(true);
    empty.SetNoScale(true);
    empty.FitToFrame();
    EXPECT_FALSE(empty.HasClipArea());
    EXPECT_EQ(empty.GetScale().GetX(), 1.0);
}

TEST(PictureTransform, ScalesGoIntoTheScaleAndACollapsedTransformChangesNothing)
{
    auto picture = Picture();
    picture->SetCropShape(new V2DQuickShape());
    // The factors land in the Scale while the Size stays 30000 x 22500. The outline follows: 40
    // pixels times 2 is 80, 30 times 3 is 90.
    picture->ApplyTransform(V2DLtGeneral(V2DLtScale(2, 3)), 0);
    EXPECT_EQ(picture->GetSize(), CSize(40 * kPx, 30 * kPx));
    EXPECT_DOUBLE_EQ(picture->GetScale().GetX(), 2);
    EXPECT_DOUBLE_EQ(picture->GetScale().GetY(), 3);
    EXPECT_EQ(picture->GetClipArea().GetBBox(), CRect(0, 0, 80 * kPx, 90 * kPx));
    const V2DLtGeneral before = picture->GetTransform();
    // One zero factor makes a transform impossible to undo, so the whole of it is refused and both
    // the transform and the Scale stay.
    picture->ApplyTransform(V2DLtGeneral(V2DLtScale(0, 1)), 0);
    EXPECT_EQ(picture->GetTransform(), before);
    EXPECT_DOUBLE_EQ(picture->GetScale().GetX(), 2);
}

TEST(PictureForms, BothFormsKeepTheAttributesAndOldSchemasReadWhatTheyHold)
{
    auto picture = Picture();
    VorelGDI::CTransparencyAttributes keyed;
    keyed.SetTransparencyColour(0x00FF00);
    keyed.SetOpacity(90);
    picture->SetTransparencyAttributes(keyed);
    VorelGDI::CColourMapper mapper;
    mapper.SetMapping(0x0000FF, VorelGDI::CRGBColour(0x00FF00));
    picture->SetColourMapper(&mapper);

    const auto read = ArchiveObjectRoundTrip<PictureObject>(*picture);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->GetTransparencyAttributes(), nullptr);
    EXPECT_TRUE(*read->GetTransparencyAttributes() == keyed);
    ASSERT_NE(read->GetColourMapper(), nullptr);
    EXPECT_TRUE(*read->GetColourMapper() == mapper);
    EXPECT_FALSE(read->IsLegacyFit());
    for (bool all : {false, true}) {
        const auto props = PropertyRoundTrip<PictureObject>(*picture, all);
        ASSERT_NE(props, nullptr);
        ASSERT_NE(props->GetTransparencyAttributes(), nullptr);
        EXPECT_TRUE(*props->GetTransparencyAttributes() == keyed);
        ASSERT_NE(props->GetColourMapper(), nullptr);
        EXPECT_TRUE(*props->GetColourMapper() == mapper);
    }

    // Schema 0 holds neither object, schema 1 only the attributes.
    for (int schema : {0, 1}) {
        // Written by hand in the order the old formats had: schema number, drawing-object part,
        // then for schema 1 the attributes. The qualified call writes the base part alone, without
        // what the picture's own format adds now.
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            int stored = schema;
            VCFF::SerializeSchema(ar, stored);
            picture->DrawObject::Serialize(ar);
            if (schema >= 1)
                ar.WriteObject(&keyed);
        });
        PictureObject old;
        // What a schema does not hold is left null and is no error: the load must report 0 both
        // times.
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { old.Serialize(ar); }), 0) << schema;
        EXPECT_EQ(old.GetTransparencyAttributes() != nullptr, schema == 1);
        EXPECT_EQ(old.GetColourMapper(), nullptr);
    }
}

TEST(PictureForms, APropertyObjectOfAnotherClassKeepsTheOldOne)
{
    auto picture = Picture();
    VorelGDI::CTransparencyAttributes half;
    half.SetOpacity(128);
    picture->SetTransparencyAttributes(half);
    VCClassPropertySession session(nullptr, false, false);
    IClassProperty* node = session.GetRoot();
    // A mapper under the attributes' key, and no mapper key at all.
    VorelGDI::CColourMapper wrong;
    // An object of the wrong class under a known key is passed over, not taken and not reported:
    // SetProperties still returns true, and the half opacity survives.
    node->AddChild(u"TransparencyAttributes")->PutObject("CColourMapper", &wrong);
    EXPECT_TRUE(picture->SetProperties(node));
    ASSERT_NE(picture->GetTransparencyAttributes(), nullptr);
    EXPECT_TRUE(*picture->GetTransparencyAttributes() == half);
    EXPECT_EQ(picture->GetColourMapper(), nullptr);
}

TEST(PictureCopies, CopyingTakesAttributesAndCropButNotTheMapper)
{
    auto source = Picture();
    source->SetCropShape(new V2DQuickShape(kStarShape));
    VorelGDI::CColourMapper mapper;
    mapper.SetMapping(1, VorelGDI::CRGBColour(2));
    source->SetColourMapper(&mapper);

    PictureObject target;
    VorelGDI::CTransparencyAttributes own;
    own.SetOpacity(10);
    target.SetTransparencyAttributes(own);
    target.CopyFromPicture(source.get());
    // The source has no attributes: the target keeps its own.
    ASSERT_NE(target.GetTransparencyAttributes(), nullptr);
    EXPECT_EQ(target.GetTransparencyAttributes()->GetOpacity(), 10);
    ASSERT_NE(target.GetCropShape(), nullptr);
    // Another address with equal content: the copy has a shape of its own, so changing or freeing
    // one picture's shape leaves the other's alone.
    EXPECT_NE(target.GetCropShape(), source->GetCropShape());
    EXPECT_TRUE(*target.GetCropShape() == *source->GetCropShape());
    EXPECT_EQ(target.GetColourMapper(), nullptr);
    EXPECT_EQ(target.GetSize(), source->GetSize());

    std::unique_ptr<DrawObject> clone(source->Clone());
    auto* picture = dynamic_cast<PictureObject*>(clone.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(*picture->GetCropShape() == *source->GetCropShape());
    // Copying onto itself must not drop the crop shape before reading it.
    target.CopyFromPicture(&target);
    EXPECT_NE(target.GetCropShape(), nullptr);
}

TEST(PictureKind, WhatTheBaseAnswers)
{
    PictureObject bare;
    FramedPicture kind;
    // The answer hangs on the resource: the bare frame has none and is open, FramedPicture has one
    // and is closed.
    EXPECT_FALSE(bare.IsClosedShape(false));
    EXPECT_TRUE(kind.IsClosedShape(false));
    EXPECT_EQ(bare.GetDescription(), CString(u"Picture"));
    EXPECT_TRUE(bare.CanCrop());
    EXPECT_TRUE(bare.CanHaveHyperlink());
    EXPECT_TRUE(bare.CanStoreDefaults());
    EXPECT_EQ(bare.GetResource(), nullptr);
    EXPECT_EQ(bare.GetPlayMetafileAs(), -1);
    EXPECT_EQ(bare.Accept(nullptr), 2);
    // The bare frame takes no resource: the picture kinds do.
    Kernel::CPtr<VorelGDI::BitmapResource> bitmap(new VorelGDI::BitmapResource());
    EXPECT_FALSE(bare.CanAcceptResource(bitmap.get()));
    // No merge field, or no merge source: the picture stays.
    EXPECT_EQ(bare.ApplyMergeRecord(true), &bare);
    bare.SetIsMergeField(true);
    bare.SetMergeField(CString(u"Photo"));
    // The flag and the name are set now, but the picture is in no document, so there is no merge
    // source to ask.
    EXPECT_EQ(bare.ApplyMergeRecord(true), &bare);
    // Without colours to give, no mapper is made.
    bare.EnsureColourMapper();
    EXPECT_EQ(bare.GetColourMapper(), nullptr);
}

TEST(PictureKind, AttributeRenderingIsNeededOnlyForWhatShows)
{
    struct Case
    {
        const char* name;
        std::function<void(PictureObject&)> change;
        bool needed;
    };
    const Case cases[] = {
        {"nothing", [](PictureObject&) {}, false},
        {"opaque attributes", [](PictureObject& p) { p.SetTransparencyAttributes({}); }, false},
        {"empty mapper", [](PictureObject& p) { VorelGDI::CColourMapper m; p.SetColourMapper(&m); }, false},
        {"fill", [](PictureObject& p) { VorelGDI::CFillSolid f(1); p.SetBrushFill(&f); }, true},
        {"line",
         [](PictureObject& p) {
             VorelGDI::CFillSolid f(1);
             p.SetPenFill(&f);
             VorelGDI::CLineStyleSolid l(750);
             p.SetLineStyle(&l);
         },
         true},
        {"brush transparency", [](PictureObject& p) { VorelGDI::CTransparencyFlat t(50); p.SetBrushTransparency(&t); },
         true},
        {"crop", [](PictureObject& p) { p.SetCropShape(new V2DQuickShape()); }, true},
        {"mapper",
         [](PictureObject& p) {
             // The mapper dies when this lambda returns and the question is put afterwards, so the
             // picture must keep a copy and not the pointer.
             VorelGDI::CColourMapper m;
             m.SetMapping(1, VorelGDI::CRGBColour(2));
             p.SetColourMapper(&m);
         },
         true},
        {"keyed",
         [](PictureObject& p) {
             VorelGDI::CTransparencyAttributes a;
             // Colour 0 counts as a key like any other, so having no key must be told apart from a
             // key of 0.
             a.SetTransparencyColour(0);
             p.SetTransparencyAttributes(a);
         },
         true},
    };
    for (const Case& c : cases) {
        auto picture = Picture();
        // Fill and line are cleared first, so that the change under test is the only thing that
        // can call for the rendering.
        const VorelGDI::CFillNone none;
        picture->SetBrushFill(&none);
        picture->SetLineStyle(nullptr);
        c.change(*picture);
        EXPECT_EQ(picture->NeedsAttributeRendering(), c.needed) << c.name;
    }
}

TEST(PictureKind, ConnectionPointsAreTheClipNodes)
{
    PictureObject clipped;
    clipped.SetSize(CSize(1000, 600));
    clipped.SetClipArea(RectCurve(CRect(0, 0, 1000, 600)), true);
    // Bounds are marked stale and worked out again before the ports are read, so that these
    // reflect the clip area just set.
    clipped.InvalidateBounds(0);
    clipped.GetBBox(true);
    ASSERT_GE(clipped.GetPortCount(), 4);
    EXPECT_EQ(clipped.GetPort(0)->GetPosition(), CPoint(0, 0));
    EXPECT_EQ(clipped.GetPort(2)->GetPosition(), CPoint(1000, 600));
}

TEST(PictureKind, TheTracedOutlineOfAnEmptyFrameIsItsBox)
{
    auto picture = Picture();
    V2DCurve outline;
    picture->TraceOutline(&outline);
    EXPECT_TRUE(outline.IsClosed());
    const CRect box = outline.GetBBox();
    // The placeholder starts 1000 units in, and one trace pixel is a
    // two-hundredth of the box.
    const LONG slack = 1000 + 40 * kPx / 200 + 1;
    // The slack is 1000 + 30000 / 200 + 1 = 1151 units, about a pixel and a half.
    EXPECT_NEAR(box.left, 0, slack);
    EXPECT_NEAR(box.top, 0, slack);
    EXPECT_NEAR(box.right, 40 * kPx, slack);
    EXPECT_NEAR(box.bottom, 30 * kPx, slack);
    V2DPolyCurve curves;
    curves.AddCurve(V2DCurve());
    curves.AddCurve(V2DCurve());
    // The two empty curves put in beforehand must go: the call replaces the contents, it does not
    // append.
    picture->GetOutlineCurves(curves);
    EXPECT_EQ(curves.GetCount(), 1);
}

TEST(PictureDefaults, StoredDefaultsComeBackOnANewPicture)
{
    auto styled = Picture();
    const VorelGDI::CFillSolid red(VorelGDI::MakeColourWord(255, 0, 0));
    styled->SetBrushFill(&red);
    const VorelGDI::CFillSolid black(0);
    styled->SetPenFill(&black);
    const VorelGDI::CLineStyleSolid line(1500);
    styled->SetLineStyle(&line);
    VCAttributesMgr attributes;
    styled->StoreDefaultAttributes(&attributes);

    PictureObject fresh;
    fresh.ApplyDefaultAttributes(&attributes, CRect(0, 0, 9000, 6000));
    ASSERT_NE(fresh.GetBrushFill(), nullptr);
    EXPECT_TRUE(*fresh.GetBrushFill() == red);
    ASSERT_NE(fresh.GetLineStyle(), nullptr);
    EXPECT_EQ(fresh.GetLineStyle()->GetWidth(), 1500);
    EXPECT_TRUE(fresh.GetEffectiveLineFill() == black);

    // Placing in a rectangle keeps the line inside it.
    fresh.FitToRect(CRect(1000, 2000, 9000, 8000), false);
    // Half of the 1500 wide line lies outside the outline on every side, so 750 comes off each
    // edge: 8000 becomes 6500 and 6000 becomes 4500.
    EXPECT_EQ(fresh.GetSize(), CSize(8000 - 1500, 6000 - 1500));
}

TEST(PictureDrawing, ThePhotoEditorMarkerSitsAtTheTopLeft)
{
    auto picture = Picture();
    picture->SetInPhotoEditor(true);
    QImage image = WhiteImage(48, 38);
    {
        VorelGDI::CRenderContextStack rc(image, 96);
        rc.PushWorldTransform(picture->GetLocalTransform());
        picture->RenderEditorMarker(rc);
        rc.PopWorldTransform();
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    // The icon's frame line runs two pixels in; right of the icon only the
    // highlight shows.
    EXPECT_LT(Grey(image.pixel(4 + 10, 4 + 6)), 150);
    // Columns 4 to 43 and rows 4 to 33 belong to the picture, so this point is inside it and clear
    // of the icon. The bounds ask for a light tint: neither white nor a solid colour.
    const QRgb highlight = image.pixel(40, 30);
    EXPECT_GT(qRed(highlight), 224);
    EXPECT_LT(qRed(highlight), 255);
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
}
