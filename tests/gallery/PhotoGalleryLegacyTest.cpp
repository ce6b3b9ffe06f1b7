// Galleries as older documents stored them: pictures as file names with
// their own adjustments, a layout named by one of nine styles, a grid's
// measures in a quick shape; both the named-property and the archive form.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/objects/PhotoGallery_ThumbGrid.h"
#include "model/PropertyFunctions.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "support/RoundTrip.h"
#include "PhotoGalleryFixture.h"

namespace {

// Writes galleries in two older stored forms, a tree of named properties and a binary archive,
// loads them back through PhotoGalleryObject and checks the type, pictures, adjustments and grid
// measures that come out. A list of OldPicture feeds both writers, and the fixture's root holds
// the photo files and the cache for one test. ReadOldProperties writes and loads in one call;
// OldArchive returns bytes, which ReadOldArchive then loads under a schema given by the caller,
// because the bytes carry none themselves.
struct OldPicture
{
    QString file;   // empty: no file name
    // The unit differs from the one a loaded image reports: 9000 reads back as GetRotation() 1.
    // OldArchive does not use this field.
    int rotation = 0;
    int brightness = 0;
    int contrast = 0;
    QString caption;
};

// A speech callout's three values hold the grid's thumbnail size and its
// spacing, as the old grids kept them.
QuickShape MeasuresShape(int thumb, int horiz, int vert)
{
    QuickShape shape;
    shape.SetQuickShape(new V2DQuickShape(21), 21);
    const int values[] = {thumb, horiz, vert};
    for (int i = 0; i < 3; ++i) {
        // param is a copy, so the new value reaches the shape through SetParam and not before.
        V2DQuickShapeParam param = shape.GetParam(i);
        param.SetValue(values[i]);
        shape.SetParam(i, param);
    }
    return shape;
}

class PhotoGalleryLegacy : public ::testing::Test
{
protected:
    // The seed both names the file and colours the picture, so two calls with one seed give the
    // same path holding the same picture.
    QString Photo(int seed)
    {
        const QString path = root.dir.File(QStringLiteral("old%1.jpg").arg(seed));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(GalleryPhotoJpeg(QSize(640, 480), seed));
        return path;
    }

    // The old named-property form: the drawable's keys, "Style" (left out
    // for null), "QS" when given, then one "Image" entry per picture.
    std::unique_ptr<PhotoGalleryObject> ReadOldProperties(const char16_t* style, const std::vector<OldPicture>& pictures,
                                                          QuickShape* measures = nullptr)
    {
        VCClassPropertySession session(nullptr, false, false);
        IClassProperty* node = session.GetRoot()->AddChild(u"PhotoGalleryObject");
        PhotoGalleryObject plain;
        // At 750 units a pixel this is a drawable of 400 by 300 pixels.
        plain.FitToRect(CRect(0, 0, 300000, 225000), false);
        PropertyExchange out(node, PropertyExchange::Store);
        // The qualified call goes past the gallery's own ExchangeProperties and stores the
        // drawable's keys alone. Called without the qualifier it would write the gallery's present
        // form, and the load below would not be reading an old one.
        EXPECT_TRUE(plain.DrawObject::ExchangeProperties(out));
        if (style)
            Kernel::Props::WriteString(node, u"Style", CString(style));
        if (measures)
            WriteEmbeddedProperties(node, measures, u"QS");
        for (const OldPicture& picture : pictures) {
            IClassProperty* entry = node->AddChild(u"Image");
            // An empty name leaves the key out instead of storing an empty string, so the entry
            // has no file at all.
            if (!picture.file.isEmpty())
                Kernel::Props::WriteString(entry, u"Filename", CString(picture.file));
            Kernel::Props::WriteInt(entry, u"Rotation", picture.rotation, -1);
            CBrightnessContrastParams params(picture.brightness, picture.contrast);
            WriteEmbeddedProperties(entry, &params, u"FilterParams");
            Kernel::Props::WriteString(entry, u"AnchorName", CString(picture.caption));
        }
        // Loading into a fresh object means that whatever the tests see came through the node.
        auto gallery = std::make_unique<PhotoGalleryObject>();
        PropertyExchange in(node, PropertyExchange::Load);
        EXPECT_TRUE(gallery->ExchangeProperties(in));
        return gallery;
    }

    // The old archive form of the given schema, file names unembedded.
    QByteArray OldArchive(int schema, int style, const std::vector<OldPicture>& pictures, const CObject* shape)
    {
        // Each image's own filter object, alive until the end so that none is
        // written as a reference back to another.
        std::vector<std::unique_ptr<CBrightnessContrastParams>> filters;
        return ArchiveBytes([&](CArchive& ar) {
            PhotoGalleryObject plain;
            plain.FitToRect(CRect(0, 0, 300000, 225000), false);
            plain.DrawObject::Serialize(ar);
            // The embed flag takes one byte and the count after it four. The test of the refused
            // count finds the count by these sizes.
            ar << false;
            ar << LONG(pictures.size());
            for (const OldPicture& picture : pictures) {
                CString name(picture.file);
                VCFF::Serialize(ar, name);
                ar.WriteObject(nullptr); // the resource
                // Schemas above 1 hold one more number for each picture. The reader must know the
                // schema to step over it, or each later field would be read from the wrong place.
                if (schema > 1)
                    ar << LONG(7);
                filters.push_back(std::make_unique<CBrightnessContrastParams>(picture.brightness, picture.contrast));
                ar.WriteObject(filters.back().get());
                ar.WriteObject(nullptr); // layer effects
                CString caption(picture.caption);
                VCFF::Serialize(ar, caption);
                ar.WriteObject(nullptr); // scale
            }
            ar << LONG(style);
            ar.WriteObject(shape);
            ar << LONG(0);
            // Data behind the shape that the loader has to consume as well: the archive test
            // expects no byte to be left over.
            CString rest(u"old");
            VCFF::Serialize(ar, rest);
        });
    }

    // Calls Serialize directly instead of reading an object with its class record, so the schema
    // has to be set on the archive first. The number of bytes left unread goes to left when the
    // caller passes a pointer.
    std::unique_ptr<PhotoGalleryObject> ReadOldArchive(const QByteArray& bytes, UINT schema, qint64* left = nullptr)
    {
        auto gallery = std::make_unique<PhotoGalleryObject>();
        const qint64 unread = ArchiveLoad(bytes, [&](CArchive& ar) {
            ar.SetObjectSchema(schema);
            gallery->Serialize(ar);
        });
        if (left)
            *left = unread;
        return gallery;
    }

    GalleryCacheRoot root;
};

// The three grid names give type 10 and the three names with a full picture give type 0. A missing
// style and an unknown one both fall back to 10, so neither stops the load.
TEST_F(PhotoGalleryLegacy, OldStyleNamesBecomeALightboxGridOrASlideshow)
{
    struct Row
    {
        const char16_t* style;
        int type;
    } rows[] = {
        {u"ThumbGridInWindow", 10},     {u"ThumbGridWithIndividualPopup", 10}, {u"ThumbGridWithSharedPopup", 10},
        {u"ThumbStripWithFullBelow", 0}, {u"ThumbBarWithFullLeft", 0},          {u"FullWithVerticalNav", 0},
        {nullptr, 10},                   {u"NoSuchStyle", 10},
    };
    const QString photo = Photo(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style ? QString::fromUtf16(row.style).toStdString() : std::string("(none)"));
        // The inner braces make one OldPicture with a file name and defaults for the rest.
        auto gallery = ReadOldProperties(row.style, {{photo}});
        EXPECT_EQ(gallery->GetGalleryType(), row.type);
        CGalleryObject* set = gallery->GetImageSet();
        ASSERT_EQ(set->GetImageCount(), 1);
        if (row.type == 0) {
            // The slideshow's pictures are made at its image area's size.
            const CRect& area = static_cast<PhotoGallery_Standard*>(gallery->GetStyle())->GetImageRect();
            EXPECT_EQ(set->GetImageSize(), CSize(area.Width(), area.Height()));
            EXPECT_EQ(set->GetBespokeImageSize(), CSize(area.Width(), area.Height()));
        } else {
            EXPECT_TRUE(set->GetThumbAspect());
        }
        EXPECT_TRUE(gallery->IsLoadedFromDocument());
        EXPECT_TRUE(gallery->IsCacheRefreshPending());
        // This flag tells the two old forms apart: the archive test expects it to be true.
        EXPECT_FALSE(gallery->IsLoadedFromArchive());
    }
}

TEST_F(PhotoGalleryLegacy, AnOldGridTakesItsMeasuresFromItsQuickShape)
{
    QuickShape measures = MeasuresShape(120, 15, 25);
    auto gallery = ReadOldProperties(u"ThumbGridWithSharedPopup", {{Photo(1)}}, &measures);
    // An assertion that stops the test, because the static_cast below is valid for a grid style
    // alone.
    ASSERT_EQ(gallery->GetGalleryType(), 10);
    const auto* grid = static_cast<PhotoGallery_ThumbGrid*>(gallery->GetStyle());
    EXPECT_EQ(grid->GetThumbSize(), 120);
    EXPECT_EQ(grid->GetHorizSpace(), 15);
    EXPECT_EQ(grid->GetVertSpace(), 25);
    // The one stored size serves for both sides, so 120 gives a thumbnail box of 120 by 120.
    EXPECT_EQ(gallery->GetImageSet()->GetThumbSize(), CSize(120, 120));
}

// Three entries go in and two come out. A name whose file is gone still counts as a picture, so
// its caption and place survive, while an entry that names nothing has nothing to keep.
TEST_F(PhotoGalleryLegacy, PicturesKeepTheirAdjustmentsAndCaptionsAndAMissingFileStaysAsFailed)
{
    const QString missing = root.dir.File(QStringLiteral("gone.jpg"));
    auto gallery = ReadOldProperties(u"ThumbStripWithFullBelow",
                                     {{Photo(1), 9000, 20, -10, QStringLiteral("Harbour & <dusk>")},
                                      {missing, 0, 0, 0, QStringLiteral("Lost")},
                                      {QString(), 0, 0, 0, QStringLiteral("Nothing at all")}});
    CGalleryObject* set = gallery->GetImageSet();
    // The entry with neither a file nor a resource is dropped.
    ASSERT_EQ(set->GetImageCount(), 2);
    const CGalleryImage* first = set->GetImage(0);
    EXPECT_EQ(first->GetCaption(), CString(u"Harbour & <dusk>"));
    EXPECT_EQ(first->GetRotation(), 1);
    EXPECT_EQ(first->GetBrightness(), 20);
    EXPECT_EQ(first->GetContrast(), -10);
    // There is no wait for the loader here: the picture must be cached by the time
    // ExchangeProperties returns.
    EXPECT_TRUE(first->IsCached());
    // Folder and name are joined as they are, so the export folder has to end in a separator.
    EXPECT_TRUE(QFileInfo::exists((set->GetExportFolder() + first->GetExportFileName()).ToQString()));
    const CGalleryImage* lost = set->GetImage(1);
    EXPECT_EQ(lost->GetCaption(), CString(u"Lost"));
    EXPECT_EQ(lost->GetCacheId(), CGalleryImage::kLoadFailed);
    // An entry without a file name makes the set embedded.
    EXPECT_TRUE(set->IsEmbedded());
}

TEST_F(PhotoGalleryLegacy, TheOldArchiveFormReadsWholeAndItsStyleNumberDecidesTheType)
{
    const QString photo = Photo(2);
    const QuickShape measures = MeasuresShape(90, 12, 8);
    struct Row
    {
        int schema;
        int style;
        // Null stands for a gallery stored without a shape. The second row gives a shape to a
        // slideshow, whose type must come out as 0 all the same.
        const CObject* shape;
        int type;
    } rows[] = {{3, 5, nullptr, 0}, {3, 8, &measures, 0}, {3, 1, &measures, 10}, {2, 0, nullptr, 10}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "schema " << row.schema << " style " << row.style);
        // Starts at -1 so that the check for 0 cannot pass unless the load has set it.
        qint64 left = -1;
        auto gallery = ReadOldArchive(
            OldArchive(row.schema, row.style, {{photo, 0, 5, 6, QStringLiteral("Pier")}, {photo, 0, 0, 0, QString()}},
                       row.shape),
            UINT(row.schema), &left);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(gallery->GetGalleryType(), row.type);
        CGalleryObject* set = gallery->GetImageSet();
        // Both entries name the same photo and must still come out as two images.
        ASSERT_EQ(set->GetImageCount(), 2);
        // Each entry has a file name here; one without would make the set embedded, as the
        // property test shows.
        EXPECT_FALSE(set->IsEmbedded());
        EXPECT_EQ(set->GetImage(0)->GetCaption(), CString(u"Pier"));
        EXPECT_EQ(set->GetImage(0)->GetBrightness(), 5);
        EXPECT_EQ(set->GetImage(0)->GetContrast(), 6);
        EXPECT_TRUE(set->GetImage(1)->IsCached());
        EXPECT_TRUE(gallery->IsLoadedFromArchive());
        if (row.type == 10 && row.shape) {
            const auto* grid = static_cast<PhotoGallery_ThumbGrid*>(gallery->GetStyle());
            EXPECT_EQ(grid->GetThumbSize(), 90);
            EXPECT_EQ(grid->GetHorizSpace(), 12);
            EXPECT_EQ(grid->GetVertSpace(), 8);
            EXPECT_EQ(set->GetThumbSize(), CSize(90, 90));
        }
    }
}

TEST_F(PhotoGalleryLegacy, AnArchiveCountTheBytesCannotHoldIsRefusedAndOurOwnFormStaysTheDrawable)
{
    QByteArray bytes = OldArchive(3, 5, {}, nullptr);
    // The count follows the drawable and the embed flag: make it huge.
    const QByteArray drawable = ArchiveBytes([](CArchive& ar) {
        PhotoGalleryObject plain;
        plain.FitToRect(CRect(0, 0, 300000, 225000), false);
        plain.DrawObject::Serialize(ar);
    });
    // 2147483632 is still positive as a LONG, so a test for negative counts would not catch it.
    const LONG huge = 0x7FFFFFF0;
    // Skips the drawable and the one byte of the flag, then overwrites the four bytes of the
    // count. The archive was written with no pictures, so nothing behind the count could satisfy
    // it.
    bytes.replace(drawable.size() + 1, 4, reinterpret_cast<const char*>(&huge), 4);
    EXPECT_EQ(ArchiveLoadCause(bytes,
                               [](CArchive& ar) {
                                   PhotoGalleryObject gallery;
                                   ar.SetObjectSchema(3);
                                   gallery.Serialize(ar);
                               }),
              CArchiveException::badIndex);

    PhotoGalleryObject ours;
    ours.FitToRect(CRect(0, 0, 300000, 225000), false);
    // WriteObject records the class with the object, unlike the bare Serialize used for the old
    // form, and ArchiveReadObject reads it back by that record.
    const QByteArray written = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&ours); });
    auto read = ArchiveReadObject<PhotoGalleryObject>(written);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->IsLoadedFromArchive());
    EXPECT_EQ(read->GetImageSet()->GetImageCount(), 0);
}

} // namespace
