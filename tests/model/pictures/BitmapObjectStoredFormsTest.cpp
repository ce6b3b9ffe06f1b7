/*
 * Checks that a BitmapObject comes back whole from its stored forms and from cloning, and that its
 * size and place on the page follow its resource. The storing tests fill a picture, send it
 * through an archive or through properties and compare what was read with what was written, while
 * older layouts are written by hand to test their conversion. The two forms differ in one point
 * that runs through these tests: the archive does not bring the adjusted bitmap back, whereas the
 * properties can, and this decides whether the picture waits for a worker again. The placing tests
 * then work on Size, Scale and the local transform without storing anything.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "BitmapObjectTestSupport.h"
#include "model/ModelServices.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CColourAttributes.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CSharpenParams.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

using namespace BitmapTests;

namespace {

// A picture with something in every stored field.
std::unique_ptr<BitmapObject> FullPicture(VorelGDI::BitmapResource* resource)
{
    auto picture = PictureOf(resource);
    auto* composite = new CCompositeFilterParams;
    composite->Add(new CSharpenParams(30));
    composite->Add(new CBrightnessContrastParams(-20, 35));
    // Mirrored, so its pixels differ from the plain photo while its size stays the same.
    Kernel::CPtr<VorelGDI::BitmapResource> adjusted = Embedded(Photo(12, 9).mirrored());
    // These parameters are destroyed when the function returns, so the picture has to keep its own
    // copy of them.
    const std::unique_ptr<CFilterParams> params(composite);
    picture->SetFilterParams(params.get(), adjusted.get(), false);
    // Comes first because the next lines use the cache data without checking it for null.
    picture->SetExportCachePath(CString(u"/tmp"));
    picture->GetExportCacheData()->SetFileName(CString(u"pic_1"));
    picture->GetExportCacheData()->SetExtension(CString(u"jpg"));
    picture->GetExportCacheData()->SetChecksum(1234);
    picture->SetBitmapSelectionIndex(0);
    return picture;
}

// Compares resources and parameters by value, since a picture that was read has objects of its
// own. The adjusted bitmap and the export data are left to the callers because the forms treat
// them differently. A failed ASSERT here only leaves this helper; the calling test goes on.
void ExpectSamePicture(const BitmapObject& read, const BitmapObject& written)
{
    ASSERT_NE(read.GetBitmapResource(), nullptr);
    EXPECT_TRUE(*read.GetBitmapResource() == *written.GetBitmapResource());
    EXPECT_EQ(read.GetSize(), written.GetSize());
    ASSERT_NE(read.GetFilterParams(), nullptr);
    EXPECT_TRUE(*read.GetFilterParams() == *written.GetFilterParams());
    EXPECT_EQ(read.GetBitmapSelectionIndex(), written.GetBitmapSelectionIndex());
}

// An archive of the picture in an older schema: the picture part, the
// resource and the colour attributes of the time.
QByteArray OldArchive(int schema, BitmapObject& picture, const VorelGDI::CColourAttributes* attributes)
{
    return ArchiveBytes([&](CArchive& ar) {
        // An archive has no field names, so the schema number, the picture part, the resource and
        // the attributes must be written in exactly the order in which they are read.
        VCFF::SerializeSchema(ar, 0, schema);
        // The qualified call writes just the base class part; the picture's own Serialize would
        // write the present layout instead.
        picture.PictureObject::Serialize(ar);
        ar.WriteObject(picture.GetBitmapResource());
        ar.WriteObject(attributes);
    });
}

// A failed load is reported, but the object is still returned, so callers check the resource
// before they rely on it.
std::unique_ptr<BitmapObject> ReadPicture(const QByteArray& bytes)
{
    auto read = std::make_unique<BitmapObject>();
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read->Serialize(ar); }), 0);
    return read;
}

} // namespace

TEST(BitmapObjectStoredForms, BothFormsKeepEveryField)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(Photo(12, 9));
    auto picture = FullPicture(resource.get());

    auto archived = ArchiveObjectRoundTrip<BitmapObject>(*picture);
    ASSERT_NE(archived, nullptr);
    ExpectSamePicture(*archived, *picture);
    // Worker parameters read back wait for the worker again.
    EXPECT_TRUE(archived->IsAdjustmentPending());
    // The parameters came back without their result, which is why the picture is pending again.
    EXPECT_EQ(archived->GetAdjustedResource(), nullptr);

    // The property form has to give the same picture whichever way this switch is set.
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        auto properties = PropertyRoundTrip<BitmapObject>(*picture, writesAll);
        ASSERT_NE(properties, nullptr);
        ExpectSamePicture(*properties, *picture);
        ASSERT_NE(properties->GetAdjustedResource(), nullptr);
        EXPECT_EQ(properties->GetAdjustedResource()->GetOriginalSize(), CSize(12, 9));
        // The finished bitmap was stored next to the parameters, so there is nothing left for a
        // worker to do.
        EXPECT_FALSE(properties->IsAdjustmentPending());
        ASSERT_NE(properties->GetExportCacheData(), nullptr);
        EXPECT_EQ(*properties->GetExportCacheData(), *picture->GetExportCacheData());
    }
}

TEST(BitmapObjectStoredForms, AdjustedBitmapsAreStoredOnlyWhileAdjustmentsPersist)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(Photo(12, 9));
    auto picture = FullPicture(resource.get());
    VCAttributesMgr settings;
    settings.Set(CString(u"Adjustment Persistence"), false);
    ModelServices::SetAppAttributes(&settings);
    auto read = PropertyRoundTrip<BitmapObject>(*picture, false);
    // Cleared before the first assertion that could leave the test, because the global pointer
    // refers to a local object.
    ModelServices::SetAppAttributes(nullptr);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetAdjustedResource(), nullptr);
    // Without its bitmap the sharpening has to be computed again, just as after reading an
    // archive.
    EXPECT_TRUE(read->IsAdjustmentPending());
}

TEST(BitmapObjectStoredForms, AnOrdinarySaveMarksTheExportCopyPersistedAnAutosaveDoesNot)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(Photo(12, 9));
    for (bool autoSaving : {true, false}) {
        SCOPED_TRACE(autoSaving);
        // Made anew in each pass, since the persisted mark is set on the picture being saved and
        // would otherwise carry over.
        auto picture = FullPicture(resource.get());
        PictureDocument document;
        // Set before the session is opened on the document and the picture is written through it.
        document.autoSaving = autoSaving;
        VCClassPropertySession session(&document, false, false);
        session.GetRoot()->PutObject(picture->GetRuntimeClassName(), picture.get());
        // Looks at the picture that was written, not at one read back: saving itself changes its
        // export data.
        EXPECT_EQ(picture->GetExportCacheData()->IsPersistedImage(), !autoSaving);
    }
}

TEST(BitmapObjectStoredForms, EqualResourcesReadIntoADocumentAreShared)
{
    PictureDocument document;
    const QImage photo = Photo(12, 9);
    Kernel::CPtr<VorelGDI::BitmapResource> first = Embedded(photo);
    Kernel::CPtr<VorelGDI::BitmapResource> second = Embedded(photo);
    // The pictures start with two equal but separate resources, so any sharing found later must
    // come from reading.
    ASSERT_NE(first.get(), second.get());
    auto a = PictureOf(first.get());
    auto b = PictureOf(second.get());

    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        ar.WriteObject(a.get());
        ar.WriteObject(b.get());
    });
    std::unique_ptr<BitmapObject> readA;
    std::unique_ptr<BitmapObject> readB;
    // The document is passed along because its resource collection is where an equal resource is
    // found again.
    ArchiveLoad(
        bytes,
        [&](CArchive& ar) {
            readA.reset(static_cast<BitmapObject*>(ar.ReadObject(RUNTIME_CLASS(BitmapObject))));
            readB.reset(static_cast<BitmapObject*>(ar.ReadObject(RUNTIME_CLASS(BitmapObject))));
        },
        &document);
    ASSERT_TRUE(readA && readB);
    // Compares pointers: both pictures must hold the very same resource, not just equal ones.
    EXPECT_EQ(readA->GetBitmapResource(), readB->GetBitmapResource());
    EXPECT_TRUE(document.resources.Contains(readA->GetBitmapResource()));

    // The property form shares through the reading document too.
    const std::unique_ptr<BitmapObject> fromXml = PropertyRoundTrip<BitmapObject>(*a, false, &document);
    ASSERT_NE(fromXml, nullptr);
    EXPECT_EQ(fromXml->GetBitmapResource(), readA->GetBitmapResource());
}

// Writes each older layout by hand, reads it with the present code and checks the brightness,
// contrast and fill that come out.
TEST(BitmapObjectStoredForms, OldSchemasConvertTheirColourSettings)
{
    struct Case
    {
        int schema;
        int brightness;
        int contrast;
        bool whiteFill;
        // Expected.
        bool params;
        int newBrightness;
        int newContrast;
        bool fillKept;
    };
    // Old values run to 255 and new ones to 100, so the conversion is value * 100 / 255. For 7
    // that is 2.75, which becomes 2, and for -3 it is -1.18, which becomes -1. When both values
    // are zero no parameters are made at all.
    const Case cases[] = {
        // Brightness 51 of 255 is 20 of 100.
        {2, 51, 0, false, true, 20, 0, false},
        {2, -255, 255, false, true, -100, 100, false},
        // Truncated toward zero.
        {1, -3, 7, false, true, -1, 2, false},
        {1, 0, 0, false, false, 0, 0, false},
        // Schema 0 drops a white fill, any schema keeps another.
        {0, 0, 0, true, false, 0, 0, false},
        {1, 0, 0, true, false, 0, 0, true},
    };
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(Photo(12, 9));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schema << " " << c.brightness << " " << c.contrast);
        auto picture = PictureOf(resource.get());
        if (c.whiteFill) {
            const VorelGDI::CFillSolid white(VorelGDI::MakeColourWord(255, 255, 255));
            picture->SetBrushFill(&white);
        }
        VorelGDI::CColourAttributes attributes;
        attributes.SetBrightness(c.brightness);
        attributes.SetContrast(c.contrast);
        auto read = ReadPicture(OldArchive(c.schema, *picture, &attributes));
        ASSERT_NE(read->GetBitmapResource(), nullptr);
        EXPECT_EQ(read->GetSize(), CSize(12, 9));
        // Set to zero first because the rows without parameters expect zeros even though the call
        // returns false.
        int brightness = 0;
        int contrast = 0;
        EXPECT_EQ(read->GetBrightnessContrast(brightness, contrast), c.params);
        EXPECT_EQ(brightness, c.newBrightness);
        EXPECT_EQ(contrast, c.newContrast);
        const VorelGDI::CFill* fill = read->GetBrushFill();
        // A missing fill and a fill of the none kind both count as no fill.
        EXPECT_EQ(fill && !fill->IsNone(), c.fillKept);
    }
    // Without stored attributes nothing is made.
    auto picture = PictureOf(resource.get());
    // A null in place of the attributes is a valid archive and must read without error.
    EXPECT_EQ(ReadPicture(OldArchive(2, *picture, nullptr))->GetFilterParams(), nullptr);
}

// Reading must fail with an archive exception for every possible cut and also for an object of the
// wrong class.
TEST(BitmapObjectStoredForms, TruncatedArchivesAreRefusedWithAnArchiveException)
{
    // Kept tiny because the loop reads the archive once for each of its bytes.
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(Photo(6, 4));
    auto picture = FullPicture(resource.get());
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(picture.get()); });
    // Goes from the empty archive to one that lacks only its last byte; the complete one is left
    // out because it would load.
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        const int cause = ArchiveLoadCause(bytes.left(size), [](CArchive& ar) {
            // Takes ownership, so an object that is returned in spite of the cut is freed and does
            // not leak.
            std::unique_ptr<CObject> read(ar.ReadObject(RUNTIME_CLASS(BitmapObject)));
        });
        ASSERT_NE(cause, CArchiveException::none) << size;
    }
    // A resource of another class where the bitmap belongs is refused.
    const QByteArray wrong = ArchiveBytes([&](CArchive& ar) {
        VCFF::SerializeSchema(ar, 0, 3);
        picture->PictureObject::Serialize(ar);
        VorelGDI::CColourAttributes attributes;
        ar.WriteObject(&attributes);
        ar.WriteObject(nullptr);
        ar.WriteObject(nullptr);
    });
    BitmapObject target;
    EXPECT_NE(ArchiveLoadCause(wrong, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException::none);
}

// ---------------------------------------------------------------- placing

TEST(BitmapObjectPlacing, AReplacedLinkedFileThatGrewKeepsThePictureWidthOnThePage)
{
    TempDir folder;
    const QString path = folder.File("grows.png");
    Kernel::CPtr<VorelGDI::BitmapResource> linked = Linked(path, Photo(100, 80));
    ASSERT_NE(linked, nullptr);
    auto picture = PictureOf(linked.get());
    ASSERT_EQ(picture->GetSize(), CSize(100, 80));

    // Overwrites the linked file with one twice as wide and equally high.
    ASSERT_TRUE(Photo(200, 80).save(path, "PNG"));
    // The resource has to read the changed file first; setting it on the picture again then brings
    // the new size over.
    ASSERT_TRUE(linked->UpdateLinked(nullptr));
    picture->SetBitmapResource(linked.get());
    EXPECT_EQ(picture->GetSize(), CSize(200, 80));
    // The width on the page stays the same: 100 * kPx before, 200 * kPx / 2 now. The height did
    // not change, so neither does the vertical scale.
    EXPECT_DOUBLE_EQ(picture->GetScale().GetX(), kPx / 2.0);
    EXPECT_DOUBLE_EQ(picture->GetScale().GetY(), kPx);

    // A linked file that reads as size 0 (gone before it was ever read)
    // leaves Size and Scale as they are when it is replaced.
    Kernel::CPtr<VorelGDI::BitmapResource> gone(new VorelGDI::BitmapResource);
    gone->SetFileName(CString(folder.File("gone.png")));
    // Without embedding, the resource depends on its file, and no file of that name was ever
    // written.
    gone->SetEmbedding(false);
    BitmapObject frame(gone.get());
    frame.SetSize(CSize(100, 80));
    frame.ApplyScale(V2DLtScale(kPx, kPx));
    Kernel::CPtr<VorelGDI::BitmapResource> replacement = Embedded(Photo(50, 40));
    frame.SetBitmapResource(replacement.get());
    EXPECT_EQ(frame.GetSize(), CSize(50, 40));
    // There is no old pixel size to compare with, so Scale stays at kPx while Size follows the new
    // resource: the frame now spans 50 * kPx instead of 100 * kPx.
    EXPECT_DOUBLE_EQ(frame.GetScale().GetX(), kPx);
    EXPECT_DOUBLE_EQ(frame.GetScale().GetY(), kPx);
}

TEST(BitmapObjectPlacing, DescriptionsSizesAndNamesComeFromTheResource)
{
    TempDir folder;
    Kernel::CPtr<VorelGDI::BitmapResource> linked = Linked(folder.File("linked.png"), Photo(40, 30));
    ASSERT_NE(linked, nullptr);
    Kernel::CPtr<VorelGDI::BitmapResource> embedded = Embedded(Photo(40, 30));

    // The null row covers a picture without a resource, which has to fall back to a general name
    // and a fixed size.
    struct Case
    {
        VorelGDI::BitmapResource* resource;
        const char16_t* description;
    };
    const Case cases[] = {{embedded.get(), u"photo.png - Emb. Bitmap"},
                          {linked.get(), u"linked.png - Linked Bitmap"},
                          {nullptr, u"Picture"}};
    for (const Case& c : cases) {
        BitmapObject picture(c.resource);
        EXPECT_EQ(picture.GetDescription(), CString(c.description));
        // Default sizes are in page units, kPx for each pixel, unlike GetContentSize below, which
        // counts pixels.
        EXPECT_EQ(picture.GetDefaultSize(), c.resource ? CSize(40 * kPx, 30 * kPx) : CSize(144000, 144000));
        EXPECT_EQ(picture.GetNaturalSize(), picture.GetDefaultSize());
    }
    BitmapObject picture(embedded.get());
    EXPECT_EQ(picture.GetTypeName(), CString(u"Bitmap"));
    EXPECT_EQ(LoadResString(picture.GetExportPrefixId()), CString(u"pic_"));
    EXPECT_TRUE(picture.HasLayerEffectsObject());
    // With nothing to take, the call has to report failure instead of clearing the picture.
    EXPECT_FALSE(picture.TakeResource(nullptr));
    CSize content;
    ASSERT_TRUE(picture.GetContentSize(content));
    EXPECT_EQ(content, CSize(40, 30));
    // No fill and no line of its own.
    EXPECT_TRUE(picture.GetBrushFill() == nullptr || picture.GetBrushFill()->IsNone());
    EXPECT_TRUE(picture.GetEffectiveLineStyle().IsNone());
}

TEST(BitmapObjectPlacing, CopiesShareTheResourcesAndOwnTheirAdjustments)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(Photo(12, 9));
    auto picture = FullPicture(resource.get());
    // Clone returns a plain DrawObject pointer that the caller owns; the cast below is needed to
    // reach the picture's own members.
    std::unique_ptr<DrawObject> copied(picture->Clone());
    auto* copy = dynamic_cast<BitmapObject*>(copied.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetBitmapResource(), resource.get());
    EXPECT_EQ(copy->GetAdjustedResource(), picture->GetAdjustedResource());
    ASSERT_NE(copy->GetFilterParams(), nullptr);
    // Different pointers with equal contents show a deep copy, so changing the parameters of one
    // picture leaves the other alone.
    EXPECT_NE(copy->GetFilterParams(), picture->GetFilterParams());
    EXPECT_TRUE(*copy->GetFilterParams() == *picture->GetFilterParams());
    ASSERT_NE(copy->GetExportCacheData(), nullptr);
    EXPECT_NE(copy->GetExportCacheData(), picture->GetExportCacheData());
    EXPECT_EQ(*copy->GetExportCacheData(), *picture->GetExportCacheData());
    // Copying onto itself changes nothing.
    copy->CopyFromBitmap(copy);
    EXPECT_EQ(copy->GetBitmapResource(), resource.get());
}

TEST(BitmapObjectPlacing, FittingMapsTheSizeOntoTheRectangleInsideTheLine)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource = Embedded(Photo(40, 20));
    BitmapObject picture(resource.get());
    // The rectangle is 40000 x 10000 and the picture 40 x 20, so the scales become 1000 across and
    // 500 down: the fit does not keep the proportions.
    picture.FitToRect(CRect(1000, 2000, 41000, 12000), false);
    // The box is in the picture's own coordinates, so it has to go through the local transform
    // before it can be compared with the rectangle on the page.
    RECT placed = picture.GetBBox(true);
    picture.GetLocalTransform().ApplyTo(placed);
    EXPECT_EQ(CRect(placed), CRect(1000, 2000, 41000, 12000));
    // The fit goes into the transform alone; Size still counts the pixels of the resource.
    EXPECT_EQ(picture.GetSize(), CSize(40, 20));
}
