/*
 * Feeds hand-built picture records of the old format to a COldDocuments importer and checks the
 * bitmaps, animations, metafiles and EPS pictures it places. The fixture opens a one-page document
 * before each test. The usual path is to write a picture file to the temporary folder, describe it
 * with PictureRecord, overwrite the fields under test, pass the record to an Add method with a
 * page number and an id, and fetch the object through FindObject with that same id. Tests that
 * save call EndDocument first.
 */
#include <gtest/gtest.h>

#include <limits>

#include <QFile>
#include <QProcess>

#include "OldRecords.h"
#include "../TestPictures.h"
#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "import/olddocs/COldDocuments.h"
#include "model/ModelServices.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/EPSObject.h"
#include "model/pictures/MetaFileObject.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/gdi/colour/CCMYK_Mapper.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "model/Spread.h"
#include "support/EpsFiles.h"
#include "support/MetafileWriter.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "model/resources/AnimatedGIFResource.h"
#include "web/objects/AnimatedGIFObject.h"

namespace {

// The QFile closes on return, so the bytes are on disk before a record names the path. ASSERT
// can't be used in a function that returns a value, so a failed open is reported by EXPECT and the
// path still comes back.
QString WriteFile(const TempDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.File(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// A picture record: one inch square at the page's top left.
OldRecord PictureRecord(const QString& path, const QString& copy = QString(), int flags = 0)
{
    // The offsets run back to back: the path fills 260 bytes from 16, the embedded copy 260 from
    // 276, and the flags start at 276 + 260 = 536. Tests set later fields, such as the colour at
    // 538, on the record returned here.
    OldRecord record;
    record.SetInt32(8, 1440).SetInt32(12, 1440);
    record.SetText(16, 260, CString(path)).SetText(276, 260, CString(copy));
    record.SetInt16(536, std::int16_t(flags));
    record.Reserve(570);
    return record;
}

// Member order matters: the importer is built on the document, so it is declared after it and
// destroyed before it. The temporary folder comes first and so outlives the rest.
class OldPictures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModelServices::SetFilterManager(&filters);
        importer.BeginDocument(OldRecords::Document());
        importer.SetPages(OldRecords::Pages(1));
    }
    // The pointer is cleared while the filter manager still exists, because the fixture's members
    // are destroyed only after TearDown; otherwise ModelServices would be left with a pointer to a
    // dead object.
    void TearDown() override { ModelServices::SetFilterManager(nullptr); }

    TempDir dir;
    DNFilterManager filters;
    DornelDoc document;
    COldDocuments importer{document};
};

} // namespace

// Flags 1 keys the record's own colour, 0x0000FF; flags 3 carries 0x00FF00 yet keys 0xFFFFFF, so
// bit 1 wins over the colour; flags 0 keys nothing although a colour is given.
TEST_F(OldPictures, ABitmapTakesItsTransparencyFromItsFlags)
{
    const QString png = WriteFile(dir, QStringLiteral("photo.png"),
                                  TestPictures::Encode(TestPictures::Quadrants(40, 30, false), "PNG"));
    struct Case
    {
        int flags;
        std::int32_t colour;
        bool transparent;
        DWORD key;
    };
    // Bit 1 makes white transparent even without bit 0.
    const Case cases[] = {{0, 0x0000FF, false, 0}, {1, 0x0000FF, true, 0x0000FF}, {2, 0x0000FF, true, 0xFFFFFF},
                          {3, 0x00FF00, true, 0xFFFFFF}};
    int id = 1;
    for (const Case& c : cases) {
        OldRecord record = PictureRecord(png, QString(), c.flags);
        record.SetInt32(538, c.colour);
        ASSERT_EQ(importer.AddBitmap(1, id, record), 1) << c.flags;
        auto* bitmap = dynamic_cast<BitmapObject*>(importer.FindObject(id));
        ASSERT_NE(bitmap, nullptr) << c.flags;
        EXPECT_NE(bitmap->GetResource(), nullptr);
        // 1440 record units make an inch and the model counts 72000 to the inch, so each unit
        // becomes 50.
        EXPECT_EQ(bitmap->GetSize(), CSize(72000, 72000));
        const VorelGDI::CTransparencyAttributes* transparency = bitmap->GetTransparencyAttributes();
        const bool keyed = transparency && transparency->HasTransparencyColour();
        EXPECT_EQ(keyed, c.transparent) << c.flags;
        if (keyed)
            EXPECT_EQ(transparency->GetTransparencyColour() & 0xFFFFFF, c.key) << c.flags;
        ++id;
    }
    // The document has one page, so a record for page 9 places nothing and the answer is 0.
    EXPECT_EQ(importer.AddBitmap(9, 50, PictureRecord(png)), 0);
}

// A palette picture is keyed by index, not by colour value, and only on an exact match: 0x0000FF
// is red and gives index 1, while 0x020202 gives no key at all. Taking the nearest entry instead
// would pick black, entry 0, and make the background transparent.
TEST_F(OldPictures, APaletteBitmapKeysTheColoursEntry)
{
    QImage indexed(40, 30, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 128, 255)});
    indexed.fill(0);
    for (int x = 0; x < 20; ++x)
        indexed.setPixel(x, 5, 1);
    indexed.setPixel(30, 20, 2);
    const QString gif = WriteFile(dir, QStringLiteral("palette.png"), TestPictures::Encode(indexed, "PNG"));
    struct Case
    {
        std::int32_t colour;
        bool keyed;
    };
    // Red is entry 1 of the picture's palette; the other colour is near
    // black but not in it.
    const Case cases[] = {{0x0000FF, true}, {0x020202, false}};
    int id = 1;
    for (const Case& c : cases) {
        OldRecord record = PictureRecord(gif, QString(), 0x1);
        record.SetInt32(538, c.colour);
        ASSERT_EQ(importer.AddBitmap(1, id, record), 1);
        auto* bitmap = dynamic_cast<BitmapObject*>(importer.FindObject(id));
        ASSERT_NE(bitmap, nullptr);
        const VorelGDI::CTransparencyAttributes* transparency = bitmap->GetTransparencyAttributes();
        EXPECT_EQ(transparency != nullptr && transparency->HasTransparencyColour(), c.keyed) << c.colour;
        if (c.keyed && transparency)
            EXPECT_EQ(transparency->GetTransparencyIndex(), 1);
        ++id;
    }
}

// A CMYK picture keys inks: white (no ink) as 0, any other colour as the
// inks the program's mapper gives it.
TEST_F(OldPictures, ACmykBitmapKeysTheColoursInks)
{
    const QString png = WriteFile(dir, QStringLiteral("inks.png"),
                                  TestPictures::Encode(TestPictures::Quadrants(40, 30, false), "PNG"));
    const QString jpeg = dir.File(QStringLiteral("inks.jpg"));
    // The CMYK file is made by ImageMagick's convert, which must be on the path. If it can't
    // start, waitForFinished gives false and the test fails here.
    QProcess convert;
    convert.start(QStringLiteral("convert"), {png, QStringLiteral("-colorspace"), QStringLiteral("CMYK"), jpeg});
    ASSERT_TRUE(convert.waitForFinished(30000));
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
    // Both records carry red at 538. Flags 2 passes over it and keys white; flags 1 keys red, and
    // the expected value is asked of the mapper itself, so it follows whatever conversion that
    // mapper does.
    const std::pair<int, DWORD> cases[] = {{0x2, 0}, {0x1, VorelGDI::CCMYK_Mapper::Instance().RGBToCMYK(0x0000FF)}};
    int id = 1;
    for (const auto& [flags, key] : cases) {
        OldRecord record = PictureRecord(jpeg, QString(), flags);
        record.SetInt32(538, 0x0000FF);
        ASSERT_EQ(importer.AddBitmap(1, id, record), 1);
        auto* bitmap = dynamic_cast<BitmapObject*>(importer.FindObject(id));
        ASSERT_NE(bitmap, nullptr);
        // Proves that the JPEG was loaded as CMYK; without this the key below could be an RGB
        // value.
        ASSERT_NE(dynamic_cast<const VorelGDI::CCMYKBitmap*>(bitmap->GetBitmapResource()->GetBitmap(true).get()),
                  nullptr);
        const VorelGDI::CTransparencyAttributes* transparency = bitmap->GetTransparencyAttributes();
        ASSERT_TRUE(transparency && transparency->HasTransparencyColour()) << flags;
        // All 32 bits are compared here, unmasked, because the key holds inks and not a three-byte
        // colour.
        EXPECT_EQ(transparency->GetTransparencyColour(), key) << flags;
        ++id;
    }
}

// Brightness sits at 562 and contrast at 564, and each is scaled to a whole number from -100 to
// 100. -50 gives -35.29 and must become -35, so rounding down to -36 would fail. 32767 scales to
// about 23129 and is held at 100; -32768 scales to about -19275 and is held at -100.
TEST_F(OldPictures, BrightnessAndContrastStayInTheFiltersRange)
{
    const QString png = WriteFile(dir, QStringLiteral("photo.png"),
                                  TestPictures::Encode(TestPictures::Quadrants(40, 30, false), "PNG"));
    struct Case
    {
        std::int16_t brightness, contrast;
        int wantBrightness, wantContrast;
    };
    // 50 × 1.8 × 100 / 255 = 35.29; 50 × 1.5 × 100 / 255 = 29.41; a
    // hostile record's extremes are held at the ends of the range.
    const Case cases[] = {{50, 50, 35, 29}, {-50, 0, -35, 0}, {32767, -32768, 100, -100}};
    int id = 1;
    for (const Case& c : cases) {
        OldRecord record = PictureRecord(png);
        record.SetInt16(562, c.brightness).SetInt16(564, c.contrast);
        ASSERT_EQ(importer.AddBitmap(1, id, record), 1);
        auto* bitmap = dynamic_cast<BitmapObject*>(importer.FindObject(id));
        ASSERT_NE(bitmap, nullptr);
        auto* params = dynamic_cast<const CBrightnessContrastParams*>(bitmap->GetFilterParams());
        ASSERT_NE(params, nullptr) << c.brightness;
        EXPECT_EQ(params->GetBrightness(), c.wantBrightness);
        EXPECT_EQ(params->GetContrast(), c.wantContrast);
        ++id;
    }
}

// Shade is at 550 and colour at 554, where -3 is the no-fill. With shade 100 and -3 the file's
// frames decide: two frames make an animation, one frame a plain bitmap. With colour 0 the
// two-frame file stays a bitmap, and flag 4 turns even the one-frame file into an animation.
TEST_F(OldPictures, AGifIsAnAnimationWhereTheRecordAsksOrSays)
{
    const QString two = WriteFile(dir, QStringLiteral("boats.gif"), TestPictures::GifOfFrames(dir, 2));
    const QString one = WriteFile(dir, QStringLiteral("still.gif"), TestPictures::GifOfFrames(dir, 1));
    struct Case
    {
        QString file;
        int flags, shade;
        std::int32_t colour;
        bool animated;
    };
    // The file is asked for its frames only under a no-fill at full shade;
    // flag bit 2 makes an animation without asking.
    const Case cases[] = {{two, 0, 100, -3, true}, {two, 0, 0, 0, false}, {two, 0, 100, 0, false},
                          {one, 0, 100, -3, false}, {one, 0x4, 0, 0, true}};
    int id = 1;
    for (const Case& c : cases) {
        OldRecord record = PictureRecord(c.file, QString(), c.flags);
        record.SetInt32(550, c.shade).SetInt32(554, c.colour);
        ASSERT_EQ(importer.AddBitmap(1, id, record), 1) << id;
        DrawObject* object = importer.FindObject(id);
        // The two checks together demand exactly one kind. If no object was made, both casts give
        // null and one of the checks fails, so no separate null check is needed.
        EXPECT_EQ(dynamic_cast<AnimatedGIFObject*>(object) != nullptr, c.animated) << id;
        EXPECT_EQ(dynamic_cast<BitmapObject*>(object) != nullptr, !c.animated) << id;
        ++id;
    }
    // An embedded copy keeps the source's name.
    OldRecord embedded = PictureRecord(QStringLiteral("C:\\site\\boats.gif"), two, 0x4);
    ASSERT_EQ(importer.AddBitmap(1, id, embedded), 1);
    auto* animation = dynamic_cast<AnimatedGIFObject*>(importer.FindObject(id));
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->GetResource(), nullptr);
    EXPECT_TRUE(animation->GetResource()->IsEmbedded());
    EXPECT_EQ(animation->GetResource()->GetFileName(), CString(u"C:\\site\\boats.gif"));
}

// An entry is 12 bytes, the colour to replace first and its replacement 4 bytes later, so the
// 24-byte block holds 24 / 12 = 2. The list's count is only a claim, measured against the block:
// 30000 still maps 2, and -4 maps none.
TEST_F(OldPictures, AColourMapTakesOnlyTheEntriesItsBlockHolds)
{
    const QString wmf = WriteFile(dir, QStringLiteral("chart.wmf"), MetafileWriter::SampleWmf());
    OldRecord entries;
    entries.SetInt32(0, 0x0000FF).SetInt32(4, 0x00FF00).SetInt32(12, 0x112233).SetInt32(16, 0x445566);
    entries.Reserve(24);
    struct Case
    {
        std::int16_t count;
        int mapped; // of the two entries
    };
    const Case cases[] = {{1, 1}, {2, 2}, {30000, 2}, {-4, 0}};
    int id = 1;
    for (const Case& c : cases) {
        OldRecord list;
        list.SetInt16(0, c.count).SetBlock(2, entries);
        OldRecord record = PictureRecord(wmf);
        record.SetBlock(566, list);
        ASSERT_EQ(importer.AddMetafilePicture(1, id, record), 1);
        auto* picture = dynamic_cast<MetaFileObject*>(importer.FindObject(id));
        ASSERT_NE(picture, nullptr);
        const VorelGDI::CColourMapper* mapper = picture->GetColourMapper();
        // A list that yields no entries, as with count -4, still gives the picture a mapper; the
        // record without a list at the end leaves it null.
        ASSERT_NE(mapper, nullptr) << c.count;
        const VorelGDI::CColour* first = mapper->GetMapping(0x0000FF);
        const VorelGDI::CColour* second = mapper->GetMapping(0x112233);
        EXPECT_EQ((first != nullptr) + (second != nullptr), c.mapped) << c.count;
        if (first)
            EXPECT_EQ(first->GetRGB(), 0x00FF00u);
        if (second)
            EXPECT_EQ(second->GetRGB(), 0x445566u);
        ++id;
    }
    // Without a list nothing is mapped.
    ASSERT_EQ(importer.AddMetafilePicture(1, id, PictureRecord(wmf)), 1);
    EXPECT_EQ(dynamic_cast<MetaFileObject*>(importer.FindObject(id))->GetColourMapper(), nullptr);
}

// A picture whose file can't be found is not dropped: the call still answers 1 and the object
// takes its size from the record.
TEST_F(OldPictures, AMissingMetafileIsPlacedEmpty)
{
    ASSERT_EQ(importer.AddMetafilePicture(1, 1, PictureRecord(dir.File(QStringLiteral("gone.wmf")))), 1);
    auto* picture = dynamic_cast<MetaFileObject*>(importer.FindObject(1));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetSize(), CSize(72000, 72000));
    // A record naming no file at all is placed the same way.
    ASSERT_EQ(importer.AddMetafilePicture(1, 2, PictureRecord(QString())), 1);
    EXPECT_NE(dynamic_cast<MetaFileObject*>(importer.FindObject(2)), nullptr);
}

// The metafile call makes an EPSObject when the file it is given is an EPS. The extension is in
// capitals here, so recognising it must not depend on case.
TEST_F(OldPictures, AMetafileRecordNamingAnEpsIsPlacedAsEps)
{
    const QByteArray eps("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 72 72\nnewpath 0 0 moveto 72 72 lineto stroke\n%%EOF\n");
    const QString path = WriteFile(dir, QStringLiteral("logo.EPS"), eps);
    ASSERT_EQ(importer.AddMetafilePicture(1, 1, PictureRecord(path)), 1);
    EXPECT_NE(dynamic_cast<EPSObject*>(importer.FindObject(1)), nullptr);
    ASSERT_EQ(importer.AddEpsPicture(1, 2, PictureRecord(path), 0), 1);
    EXPECT_NE(dynamic_cast<EPSObject*>(importer.FindObject(2)), nullptr);
}

// The extension alone does not make an EPS: what does not read as one
// takes the metafile road; an EPS record names a linked or embedded EPS
// with its preview made, and a file that is none still holds its place.
TEST_F(OldPictures, AnEpsIsTakenForOneOnlyWhenItReadsAsOne)
{
    const QString notEps = WriteFile(dir, QStringLiteral("chart.eps"), MetafileWriter::SampleWmf());
    ASSERT_EQ(importer.AddMetafilePicture(1, 1, PictureRecord(notEps)), 1);
    EXPECT_NE(dynamic_cast<MetaFileObject*>(importer.FindObject(1)), nullptr);

    const QByteArray postScript("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 50\n%%EOF\n");
    // The preview is 16 by 8 while the bounding box is 100 by 50, so the checks below can tell
    // which size came from the PostScript and which from the preview.
    const QByteArray tiff = TestPictures::Encode(TestPictures::Quadrants(16, 8, false), "TIFF");
    const QString withPreview = WriteFile(dir, QStringLiteral("logo.eps"), EpsFiles::BinaryEps(postScript, {}, tiff));
    ASSERT_EQ(importer.AddEpsPicture(1, 2, PictureRecord(withPreview), 0), 1);
    auto* linked = dynamic_cast<EPSObject*>(importer.FindObject(2));
    ASSERT_NE(linked, nullptr);
    ASSERT_NE(linked->GetEPSResource(), nullptr);
    EXPECT_FALSE(linked->GetEPSResource()->IsEmbedded());
    EXPECT_EQ(linked->GetEPSResource()->GetEPSBbox(), CRect(0, 0, 100, 50));
    ASSERT_TRUE(linked->GetEPSResource()->GetPreviewBitmap());
    EXPECT_EQ(linked->GetEPSResource()->GetPreviewBitmap()->GetWidth(), 16);

    ASSERT_EQ(importer.AddEpsPicture(1, 3, PictureRecord(QStringLiteral("C:\\art\\logo.eps"), withPreview), 0), 1);
    auto* embedded = dynamic_cast<EPSObject*>(importer.FindObject(3));
    ASSERT_NE(embedded, nullptr);
    ASSERT_NE(embedded->GetEPSResource(), nullptr);
    EXPECT_TRUE(embedded->GetEPSResource()->IsEmbedded());
    EXPECT_EQ(embedded->GetEPSResource()->GetFileName(), CString(u"C:\\art\\logo.eps"));

    ASSERT_EQ(importer.AddEpsPicture(1, 4, PictureRecord(notEps), 0), 1);
    auto* none = dynamic_cast<EPSObject*>(importer.FindObject(4));
    ASSERT_NE(none, nullptr);
    EXPECT_NE(none->GetEPSResource(), nullptr);
    importer.EndDocument();
    EXPECT_FALSE(OldRecords::ReopenedFirstSpread(document, dir.Path()).empty());
}

TEST_F(OldPictures, PicturesComeBackFromASavedSite)
{
    const QString png = WriteFile(dir, QStringLiteral("photo.png"),
                                  TestPictures::Encode(TestPictures::Quadrants(40, 30, false), "PNG"));
    const QString eps = WriteFile(dir, QStringLiteral("logo.eps"),
                                  QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 72 72\n%%EOF\n"));
    // An embedded bitmap with a colour key and brightness. After reopening only the kinds of the
    // three objects are looked for, not these settings.
    OldRecord bitmap = PictureRecord(QStringLiteral("C:\\site\\photo.png"), png, 1);
    bitmap.SetInt32(538, 0x0000FF).SetInt16(562, 40);
    ASSERT_EQ(importer.AddBitmap(1, 1, bitmap), 1);
    ASSERT_EQ(importer.AddMetafilePicture(1, 2, PictureRecord(dir.File(QStringLiteral("gone.emf")))), 1);
    ASSERT_EQ(importer.AddEpsPicture(1, 3, PictureRecord(eps), 0), 1);
    importer.EndDocument();

    const std::string dump = OldRecords::ReopenedFirstSpread(document, dir.Path());
    for (const char* kind : {"BitmapObject", "MetaFileObject", "EPSObject"})
        EXPECT_NE(dump.find(kind), std::string::npos) << kind;
}

TEST_F(OldPictures, AMetafileKeepsItsKindAndItsTransparentColour)
{
    const QString wmf = WriteFile(dir, QStringLiteral("chart.wmf"), MetafileWriter::SampleWmf());
    const QString emf = WriteFile(dir, QStringLiteral("chart.emf"), MetafileWriter::SampleEmf());
    OldRecord record = PictureRecord(wmf, QString(), 1);
    record.SetInt32(538, 0x00FF00);
    ASSERT_EQ(importer.AddMetafilePicture(1, 1, record), 1);
    auto* picture = dynamic_cast<MetaFileObject*>(importer.FindObject(1));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetResource(), nullptr);
    // The runtime class is compared for equality, so a resource of another class would fail even
    // if it derived from MetafileResource.
    EXPECT_EQ(picture->GetResource()->GetRuntimeClass(), RUNTIME_CLASS(VorelGDI::MetafileResource));
    ASSERT_NE(picture->GetTransparencyAttributes(), nullptr);
    EXPECT_EQ(picture->GetTransparencyAttributes()->GetTransparencyColour() & 0xFFFFFF, 0x00FF00u);
    // An embedded copy is named after the source.
    ASSERT_EQ(importer.AddMetafilePicture(1, 2, PictureRecord(QStringLiteral("C:\\art\\chart.emf"), emf)), 1);
    auto* second = dynamic_cast<MetaFileObject*>(importer.FindObject(2));
    ASSERT_NE(second, nullptr);
    VorelGDI::DocResource* embedded = second->GetResource();
    ASSERT_NE(embedded, nullptr);
    EXPECT_TRUE(embedded->IsEmbedded());
    EXPECT_EQ(embedded->GetFileName(), CString(u"C:\\art\\chart.emf"));
}

TEST_F(OldPictures, EmptyAndHostileRecordsArePlacedAndSaved)
{
    // No file, no room for the fields: each still holds its place.
    ASSERT_EQ(importer.AddBitmap(1, 1, OldRecord()), 1);
    ASSERT_EQ(importer.AddMetafilePicture(1, 2, OldRecord()), 1);
    ASSERT_EQ(importer.AddEpsPicture(1, 3, OldRecord(), 0), 1);
    // Flags 7 sets the transparency, white and animation bits at once, on a file that does not
    // exist. The width of 2147483647 would overflow 32 bits when multiplied by 50, and shade -5000
    // with colour -7 is neither full shade nor the no-fill.
    OldRecord hostile = PictureRecord(dir.File(QStringLiteral("missing.png")), QString(), 0x7);
    hostile.SetInt32(0, std::numeric_limits<std::int32_t>::min()).SetInt32(8, std::numeric_limits<std::int32_t>::max());
    hostile.SetInt32(550, -5000).SetInt32(554, -7);
    ASSERT_EQ(importer.AddBitmap(1, 4, hostile), 1);
    importer.EndDocument();
    // The last check covers all four objects together: the document holding them must save and
    // open again with a first spread that can be dumped.
    EXPECT_FALSE(OldRecords::ReopenedFirstSpread(document, dir.Path()).empty());
}
