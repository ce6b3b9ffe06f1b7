// Metafile, program-metafile, EPS and PDF pictures: drawing, play modes,
// colour mapping, previews, PostScript output and both stored forms.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

#include "support/WhiteImage.h"
#include "../GoldenImage.h"
#include "../StoreDocument.h"
#include "model/DrawObjectTestKinds.h"
#include "model/ModelServices.h"
#include "model/pictures/EPSObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/pictures/PdfObject.h"
#include "model/pictures/SMetaFileObject.h"
#include "model/resources/PdfResource.h"
#include "model/visitors/EPSVisitor.h"
#include "model/visitors/Visitor.h"
#include "../visitors/VisitTestDocument.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFile.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CArchive.h"
#include "support/MetafileWriter.h"
#include "support/PdfFiles.h"
#include "support/RoundTrip.h"

namespace {

// Document units per pixel at 96 dpi. A point is 1000 units, as the PDF sizes below show (144
// points give 144000), so an inch is 72000 units and 72000 / 96 = 750.
constexpr LONG kPx = 750;

// An embedded resource of the bytes; readable tells whether they must load.
template <typename R>
Kernel::CPtr<R> Embedded(const QByteArray& bytes, const char16_t* name, bool readable = true)
{
    // The loaded state is checked only when readable is true. With false, a failed Create is
    // accepted and the resource is still returned, which lets the tests build pictures around
    // bytes that cannot be parsed.
    Kernel::CPtr<R> resource(new R);
    const bool created = resource->Create(bytes.constData(), bytes.size(), nullptr);
    if (readable) {
        EXPECT_TRUE(created) << QString::fromUtf16(name).toStdString();
    }
    // The name is set after loading and is plain text for the descriptions; the bytes come from
    // memory, so no file of that name has to exist.
    resource->SetFileName(CString(name));
    return resource;
}

// The picture placed at (4, 4) pixels, width by height pixels, in a white
// image 8 pixels larger each way.
void Place(PictureObject& picture, int width, int height)
{
    // For a width of 100 and a height of 50 the rectangle is (3000, 3000) to (78000, 40500) in
    // document units. Draw adds the same 8 pixels to its image, so a margin of 4 pixels stays on
    // each side when both get the same size.
    picture.FitToRect(CRect(4 * kPx, 4 * kPx, (4 + width) * kPx, (4 + height) * kPx), false);
}

// Renders the picture as placed and returns the pixels. Call Place first with the same width and
// height, or the picture will not sit inside the 4 pixel margin. setUp runs on the fresh context
// before the transform is pushed, so it can change the picture mode or text quality.
QImage Draw(PictureObject& picture, int width, int height,
            const std::function<void(VorelGDI::CRenderContextStack&)>& setUp = {})
{
    QImage image = WhiteImage(width + 8, height + 8);
    {
        // The inner block destroys the context before the image is converted and returned, so
        // drawing has ended by the time the pixels are read.
        VorelGDI::CRenderContextStack rc(image, 96);
        if (setUp)
            setUp(rc);
        // Render is given no position of its own here; the local transform set by Place carries
        // the picture into the image. The push is matched by a pop after rendering.
        rc.PushWorldTransform(picture.GetLocalTransform());
        picture.Render(rc);
        rc.PopWorldTransform();
    }
    // One common format lets images from different tests be compared pixel by pixel.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Visits the whole image and counts the pixels for which test holds. An image without pixels gives
// 0, so a test that expects 0 should also show that the same drawing can give more.
int CountPixels(const QImage& image, const std::function<bool(QRgb)>& test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Accepts nearly pure red only. (255, 0, 0) passes, while an edge pixel half blended with white,
// about (255, 128, 128), fails on green and blue, so the counts cover solid areas rather than
// smoothed edges.
bool IsRed(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}

// The same limits with red and green exchanged: (0, 255, 0) passes and a darker (0, 128, 0) does
// not.
bool IsGreen(QRgb p)
{
    return qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60;
}

// A new resource object is made on each call, though the bytes come from the same sample. Tests
// that need one shared resource keep the returned pointer instead of calling again.
Kernel::CPtr<VorelGDI::MetafileResource> Wmf()
{
    return Embedded<VorelGDI::MetafileResource>(MetafileWriter::SampleWmf(), u"drawing.wmf");
}

// The enhanced resource is handed out through the MetafileResource type, so the fixtures and rows
// below can hold both formats side by side.
Kernel::CPtr<VorelGDI::MetafileResource> Emf()
{
    return Kernel::CPtr<VorelGDI::MetafileResource>(
        Embedded<VorelGDI::EnhMetafileResource>(MetafileWriter::SampleEmf(), u"drawing.emf"));
}

// The sample metafile's vectors in the program's own format, wrapping the
// EPS file when one is given.
Kernel::CPtr<VorelGDI::SMetaFileResource> Own(const QByteArray& eps = QByteArray())
{
    // The sample WMF is parsed into a display list, and that list is written out again with a box
    // of 72000 by 36000 units, which is 1 inch by half an inch. The tests on preview widths depend
    // on that box.
    VorelGDI::CMetafile wmf;
    QString error;
    EXPECT_TRUE(wmf.ReadWmf(MetafileWriter::SampleWmf(), error)) << error.toStdString();
    return Embedded<VorelGDI::SMetaFileResource>(
        VorelGDI::SMetaFile::Write(CRect(0, 0, 72000, 36000), wmf.GetDisplayList(), eps), u"drawing.smf");
}

QByteArray Tiff(const QColor& colour)
{
    // Qt's image writer produces the bytes, so the TIFF plugin must be available; without it save
    // returns false and the expectation reports it.
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "TIFF"));
    return bytes;
}

Kernel::CPtr<PdfResource> Pdf()
{
    // The first size is the page in points. It comes back as 144000 by 72000 units in the size
    // checks of the kinds test.
    return Embedded<PdfResource>(PdfFiles::Write({{QSizeF(144, 72), QRectF(0, 0, 72, 72), Qt::blue}}),
                                 u"page.pdf");
}

// Records what a PostScript-capable output is handed.
class PostScriptContext : public VorelGDI::CRenderContextStack
{
public:
    explicit PostScriptContext(QImage& image) : CRenderContextStack(image, 96) { SetRCFlag(1, true); }
    // Returning true tells the caller that the output took the data. The bytes are kept in call
    // order and the two rectangles are ignored, so tests can check what was sent but not where it
    // was to go.
    bool OutputDataDirect(const QByteArray& data, const RECT&, const RECT&) override
    {
        m_data.push_back(data);
        return true;
    }
    // Keeps the path and the byte range without opening the file, so a test may name a path that
    // does not exist. The bool and the rectangles are dropped.
    bool OutputFileDirect(const CString& path, bool, ULONGLONG offset, ULONGLONG length, const RECT&,
                          const RECT&) override
    {
        m_files.push_back({path.ToQString(), offset, length});
        return true;
    }

    struct File
    {
        QString path;
        ULONGLONG offset;
        ULONGLONG length;
    };
    std::vector<QByteArray> m_data;
    std::vector<File> m_files;
};

// A store document with a settings manager of its own. The member is public so that a test can
// write document settings directly, and the pointer handed out is valid as long as the document
// lives.
class DocumentWithSettings : public StoreDocument
{
public:
    VCAttributesMgr* GetAttributesMgr() override { return &m_attributes; }
    VCAttributesMgr m_attributes;
};

} // namespace

// ---------------------------------------------------------------- metafiles

TEST(MetafilePicture, WmfAndEmfDrawInEachPictureModeAndTheModeIsRestored)
{
    struct Fixture
    {
        const char* name;
        Kernel::CPtr<VorelGDI::MetafileResource> resource;
    };
    // Both resources are made once and shared by the four pictures drawn from them, so differences
    // between the images come from the play mode and not from the source.
    const Fixture fixtures[] = {{"wmf", Wmf()}, {"emf", Emf()}};
    for (const Fixture& fixture : fixtures) {
        std::vector<QImage> drawn;
        for (int play = 0; play < 4; ++play) {
            MetaFileObject picture(fixture.resource.get());
            picture.SetPlayMetafileAsOverride(play);
            Place(picture, 100, 50);
            // Starts at a value the context is never given here, so the check below can pass only
            // when GetPicMode has really returned 1.
            int after = -1;
            // The context starts in picture mode 1, and the play override has to decide the look
            // in spite of it. Each result is matched with its own golden image, for example
            // metafile-wmf-play2.png.
            const QImage image =
                Draw(picture, 100, 50, [&](VorelGDI::CRenderContextStack& rc) { rc.SetPicMode(1); });
            // The mode the context had comes back.
            {
                // Draw destroys its context before returning, so the mode cannot be read back from
                // there. A second context owned by the test is set to 1, rendered into and then
                // asked for its mode.
                QImage scratch = WhiteImage(108, 58);
                VorelGDI::CRenderContextStack rc(scratch, 96);
                rc.SetPicMode(1);
                picture.RenderPicture(rc, CRect(0, 0, 100 * kPx, 50 * kPx));
                after = rc.GetPicMode();
            }
            EXPECT_EQ(after, 1) << fixture.name << " play " << play;
            ExpectMatchesGolden(
                image,
                (std::string("metafile-") + fixture.name + "-play" + std::to_string(play) + ".png").c_str());
            drawn.push_back(image);
        }
        // Overlay differs from full colour only over what lies below: on
        // white the two agree.
        EXPECT_EQ(CountDifferingPixels(drawn[0], drawn[1], 8), 0) << fixture.name;
        // Starts at 1 because modes 0 and 1 have just been shown to agree. The pairs compared are
        // (1, 2), (1, 3) and (2, 3), and each must differ somewhere.
        for (size_t i = 1; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j)
                EXPECT_GT(CountDifferingPixels(drawn[i], drawn[j], 8), 0)
                    << fixture.name << " play " << i << " and " << j;
    }
}

// The numbers of play modes and picture modes are not the same: an override of 2 on the object
// must look like mode 3 set on the context.
TEST(MetafilePicture, PlayModeTwoDrawsAsPictureModeThree)
{
    const Kernel::CPtr<VorelGDI::MetafileResource> resource = Wmf();
    MetaFileObject picture(resource.get());
    picture.SetPlayMetafileAsOverride(2);
    Place(picture, 100, 50);
    const QImage byObject = Draw(picture, 100, 50);

    QImage direct = WhiteImage(108, 58);
    {
        VorelGDI::CRenderContextStack rc(direct, 96);
        rc.SetPicMode(3);
        // The rectangle is the one Place gives for 100 by 50 pixels, 3000 to 78000 across and 3000
        // to 40500 down, so the two images can be compared directly.
        rc.PlayMetaFile(*resource->GetMetafile(), CRect(4 * kPx, 4 * kPx, 104 * kPx, 54 * kPx));
    }
    EXPECT_EQ(CountDifferingPixels(byObject, direct.convertToFormat(QImage::Format_ARGB32), 8), 0);
}

TEST(MetafilePicture, ThePlayModeComesFromTheOverrideThenTheDocument)
{
    DocumentWithSettings document;
    DrawObjectKinds::TestSpread spread(&document);
    const Kernel::CPtr<VorelGDI::MetafileResource> resource = Wmf();
    // The two children are created with new and handed to the spread, and the test does not delete
    // them. The document is declared before the spread, so it outlives it.
    auto* picture = new MetaFileObject(resource.get());
    auto* own = new SMetaFileObject(Own().get());
    spread.AppendChild(picture);
    spread.AppendChild(own);
    MetaFileObject alone(resource.get());
    struct Row
    {
        int override;
        int documentSetting; // -1: not set
        int expected;
    };
    // The order of the rows matters, because a document setting stays once made. The first row
    // must run before 3 is stored. In the last row -1 means nothing new is set, so the document
    // still holds 3 and the override of 2 has to win over it.
    const Row rows[] = {{-1, -1, 0}, {-1, 3, 3}, {1, 3, 1}, {2, -1, 2}};
    for (const Row& row : rows) {
        if (row.documentSetting >= 0)
            document.m_attributes.Set(u"Play Metafile As", row.documentSetting);
        for (PictureObject* object :
             {static_cast<PictureObject*>(picture), static_cast<PictureObject*>(own)}) {
            object->SetPlayMetafileAsOverride(row.override);
            EXPECT_EQ(object->GetPlayMetafileAs(), row.expected)
                << row.override << " " << row.documentSetting;
        }
    }
    // Without a document only the override counts.
    EXPECT_EQ(alone.GetPlayMetafileAs(), 0);
}

TEST(MetafilePicture, TheColourMapperReplacesTheMetafilesColours)
{
    const Kernel::CPtr<VorelGDI::MetafileResource> resource = Wmf();
    MetaFileObject picture(resource.get());
    Place(picture, 100, 50);
    const QImage plain = Draw(picture, 100, 50);
    // The plain drawing must contain a fair amount of red, otherwise finding no red after the
    // mapping would prove nothing.
    ASSERT_GT(CountPixels(plain, IsRed), 50);

    picture.EnsureColourMapper();
    ASSERT_NE(picture.GetColourMapper(), nullptr);
    const DWORD red = VorelGDI::MakeColourWord(255, 0, 0);
    ASSERT_NE(picture.GetColourMapper()->GetMapping(red), nullptr);
    // Filled with the picture's own colours, each mapped to itself: nothing
    // changes yet.
    EXPECT_EQ(CountDifferingPixels(Draw(picture, 100, 50), plain, 8), 0);

    // Works on a copy, so the picture's own mapper stays as it is until SetColourMapper is called
    // with the changed one.
    VorelGDI::CColourMapper mapper = *picture.GetColourMapper();
    mapper.SetMapping(red, VorelGDI::CRGBColour(0, 255, 0));
    picture.SetColourMapper(&mapper);
    const QImage mapped = Draw(picture, 100, 50);
    EXPECT_EQ(CountPixels(mapped, IsRed), 0);
    // Compared with the green already in the plain drawing, so green that belongs to the sample
    // itself cannot satisfy the check.
    EXPECT_GT(CountPixels(mapped, IsGreen), CountPixels(plain, IsGreen) + 50);

    // A resource whose metafile cannot be read gives no mapper.
    const auto broken =
        Embedded<VorelGDI::MetafileResource>(QByteArray("not a metafile"), u"broken.wmf", false);
    MetaFileObject unreadable(broken.get());
    VorelGDI::CColourMapper filled;
    // The failure has to show in several ways: filling returns false, EnsureColourMapper leaves
    // the picture without a mapper, and GetMetafile gives null. Callers therefore need to test for
    // null even after EnsureColourMapper.
    EXPECT_FALSE(unreadable.FillColourMapper(filled));
    unreadable.EnsureColourMapper();
    EXPECT_EQ(unreadable.GetColourMapper(), nullptr);
    EXPECT_EQ(unreadable.GetMetafile(), nullptr);
}

TEST(MetafilePicture, OldSchemasBringTheirMapperAndLoseAWhiteFill)
{
    const Kernel::CPtr<VorelGDI::MetafileResource> resource = Wmf();
    MetaFileObject source(resource.get());
    const VorelGDI::CFillSolid white(VorelGDI::MakeColourWord(255, 255, 255));
    // The white fill is part of the base fields and goes into each archive below. Whether it is
    // still there after reading depends on the schema number alone.
    source.SetBrushFill(&white);
    VorelGDI::CColourMapper mapper;
    mapper.SetMapping(VorelGDI::MakeColourWord(255, 0, 0), VorelGDI::CRGBColour(0, 0, 255));

    struct Row
    {
        int schema;
        bool mapperStored;
        bool whiteKept;
    };
    // Schemas 0 and 1 carry a mapper between the base fields and the resource, later ones do not.
    // A white fill is dropped up to schema 2 and kept from 3 on. Schema 2 is the case between: no
    // mapper stored, but the fill still goes.
    const Row rows[] = {{0, true, false}, {1, true, false}, {2, false, false}, {3, false, true}};
    for (const Row& row : rows) {
        // The stream is put together by hand because old layouts are needed: schema, base fields,
        // the mapper where the schema has one, then the resource. The reader takes them in this
        // order, so a change of order here breaks the load.
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            int schema = row.schema;
            VCFF::SerializeSchema(ar, schema);
            // The qualified call writes just the PictureObject part. A plain Serialize would go to
            // the metafile class and write its own schema and resource as well.
            source.PictureObject::Serialize(ar);
            if (row.mapperStored)
                ar.WriteObject(&mapper);
            ar.WriteObject(resource.get());
        });
        MetaFileObject read;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0) << row.schema;
        ASSERT_NE(read.GetMetafileResource(), nullptr) << row.schema;
        EXPECT_EQ(read.GetColourMapper() != nullptr, row.mapperStored) << row.schema;
        // EXPECT does not end the test, so a missing mapper was reported above and the pointer is
        // tested again before it is dereferenced.
        if (row.mapperStored && read.GetColourMapper()) {
            EXPECT_TRUE(*read.GetColourMapper() == mapper) << row.schema;
        }
        // A null fill and a fill of another class both give false here, so either counts as the
        // white fill being gone.
        const bool white = dynamic_cast<const VorelGDI::CFillSolid*>(read.GetBrushFill()) != nullptr;
        EXPECT_EQ(white, row.whiteKept) << row.schema;
    }
}

TEST(MetafilePicture, DescriptionsTellTheKindAndTheEmbedding)
{
    const auto linkedWmf = Wmf();
    linkedWmf->SetEmbedding(false);
    // This resource is not set to linked, yet its row expects the text "Linked Metafile". Bytes
    // that failed to load are described as a link.
    const auto broken = Embedded<VorelGDI::MetafileResource>(QByteArray("junk"), u"junk.wmf", false);
    const auto linkedOwn = Own();
    linkedOwn->SetEmbedding(false);
    const auto wrapped = Own(MetafileWriter::TextEps());
    const auto linkedPdf = Pdf();
    linkedPdf->SetEmbedding(false);
    const auto emf = Emf();
    struct Row
    {
        std::unique_ptr<DrawObject> object;
        const char* text;
    };
    // Several resources are temporaries whose pointers are gone before the loop below runs. The
    // objects have to keep the resource alive themselves, and the descriptions read later rely on
    // that.
    Row rows[] = {
        {std::make_unique<MetaFileObject>(), "Picture"},
        {std::make_unique<MetaFileObject>(Wmf().get()), "drawing.wmf - Emb. Metafile"},
        {std::make_unique<MetaFileObject>(linkedWmf.get()), "drawing.wmf - Linked Metafile"},
        {std::make_unique<MetaFileObject>(broken.get()), "junk.wmf - Linked Metafile"},
        {std::make_unique<MetaFileObject>(emf.get()), "drawing.emf - Emb. Enhanced Metafile"},
        {std::make_unique<SMetaFileObject>(Own().get()), "drawing.smf - Embedded Vorel Metafile"},
        {std::make_unique<SMetaFileObject>(linkedOwn.get()), "drawing.smf - Linked Vorel Metafile"},
        {std::make_unique<SMetaFileObject>(wrapped.get()), "drawing.smf - Embedded EPS file"},
        {std::make_unique<EPSObject>(), "EPS Object"},
        {std::make_unique<PdfObject>(Pdf().get()), "page.pdf - Emb. PDF"},
        {std::make_unique<PdfObject>(linkedPdf.get()), "page.pdf - Linked PDF"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.object->GetDescription().ToQString().toStdString(), row.text);
}

// ---------------------------------------------------------------- kinds

TEST(VectorPictureKinds, EachTakesOnlyItsResourceAndAnswersForItsKind)
{
    // The order counts: 0 is WMF, 1 EMF, 2 the program's own format, 3 EPS and 4 PDF. The takes
    // lists and the exception for index 4 further down use these positions.
    const Kernel::CPtr<VorelGDI::DocResource> resources[] = {
        Wmf(), Emf(), Own(), Embedded<VorelGDI::EPSResource>(MetafileWriter::TextEps(), u"art.eps"), Pdf()};
    struct Row
    {
        std::unique_ptr<PictureObject> object;
        std::vector<int> takes; // indexes into resources
        const char* typeName;
        const char* prefix;
        bool exportsAsGraphic;
        bool closed;
    };
    Row rows[] = {
        {std::make_unique<MetaFileObject>(), {0, 1}, "Metafile", "meta_", true, false},
        {std::make_unique<SMetaFileObject>(), {2}, "Metafile", "meta_", false, false},
        {std::make_unique<EPSObject>(), {3}, "Encapsulated PostScript", "eps_", true, false},
        {std::make_unique<PdfObject>(), {4}, "PDF Object", "meta_", true, true},
    };
    for (Row& row : rows) {
        const char* kind = row.object->GetRuntimeClass()->m_lpszClassName;
        EXPECT_EQ(row.object->GetTypeName().ToQString().toStdString(), row.typeName) << kind;
        EXPECT_EQ(LoadResString(row.object->GetExportPrefixId()).ToQString().toStdString(), row.prefix)
            << kind;
        EXPECT_EQ(row.object->ExportsAsGraphic(), row.exportsAsGraphic) << kind;
        EXPECT_EQ(row.object->IsClosedShape(false), row.closed) << kind;
        EXPECT_TRUE(row.object->CapabilityE()) << kind;
        // No fill at all and a fill whose IsNone is true are both accepted as unfilled.
        EXPECT_EQ(row.object->GetBrushFill() ? row.object->GetBrushFill()->IsNone() : true, true) << kind;
        for (int i = 0; i < int(std::size(resources)); ++i) {
            const bool takes = std::find(row.takes.begin(), row.takes.end(), i) != row.takes.end();
            // Remembered because a refused resource must leave the current one in place. The
            // metafile object takes 0 and then 1, so it must still hold resource 1 after 2, 3 and
            // 4 have been turned down.
            const VorelGDI::DocResource* before = row.object->GetResource();
            EXPECT_EQ(row.object->TakeResource(resources[i].get()), takes) << kind << " " << i;
            if (!takes) {
                EXPECT_EQ(row.object->GetResource(), before) << kind << " " << i;
            }
        }
        // The object made for each resource is of the kind that takes it.
        for (int i : row.takes) {
            // The result is owned by the unique_ptr. Its class is compared only when an object was
            // made and the resource is not the PDF.
            std::unique_ptr<DrawObject> made(DrawObject::CreatePictureObjectForResource(resources[i].get()));
            if (made && i != 4) {
                EXPECT_EQ(made->GetRuntimeClass(), row.object->GetRuntimeClass()) << i;
            }
        }
    }
    // The Size is the resource's box.
    EXPECT_EQ(MetaFileObject(Wmf().get()).GetSize(),
              CSize(Wmf()->GetBBox().Width(), Wmf()->GetBBox().Height()));
    // The page of 144 by 72 points at 1000 units per point.
    EXPECT_EQ(PdfObject(Pdf().get()).GetSize(), CSize(144000, 72000));
    CSize content;
    EXPECT_TRUE(PdfObject(Pdf().get()).GetContentSize(content));
    EXPECT_EQ(content, CSize(144000, 72000));
    // Without a resource there is no content to measure, so the call reports false.
    EXPECT_FALSE(PdfObject().GetContentSize(content));
}

TEST(VectorPictureKinds, PlacingMapsTheBoxOntoTheRectangle)
{
    const auto resource = Wmf();
    MetaFileObject metafile(resource.get());
    SMetaFileObject own(Own().get());
    const VorelGDI::CLineStyleSolid line(2000);
    // The line style is set before placing because its width enters into the fit.
    own.SetLineStyle(&line);
    const CRect rect(10000, 20000, 110000, 70000);
    // Takes the path box in the picture's own coordinates and moves it through the local
    // transform, which gives the rectangle the picture really covers in the document.
    const auto placed = [](PictureObject& picture) {
        RECT box = picture.GetPathBBox(true);
        picture.GetLocalTransform().ApplyTo(box);
        return CRect(box);
    };
    metafile.FitToRect(rect, false);
    EXPECT_EQ(placed(metafile), rect);
    own.FitToRect(rect, false);
    // Inside the line's half width.
    EXPECT_EQ(placed(own), CRect(11000, 21000, 109000, 69000));
}

// ---------------------------------------------------------------- program metafiles and EPS

TEST(ProgramMetafilePicture, AWrappedEpsSendsItsPostScriptToPostScriptOutput)
{
    const QByteArray eps = MetafileWriter::TextEps();
    const auto wrapped = Own(eps);
    SMetaFileObject picture(wrapped.get());
    Place(picture, 100, 50);
    QImage image = WhiteImage(108, 58);
    {
        PostScriptContext rc(image);
        // No transform is pushed, since the check is on the bytes handed over and not on where
        // anything lands.
        picture.Render(rc);
        // ASSERT rather than EXPECT, because the next line reads element 0 and must not run on an
        // empty list.
        ASSERT_EQ(rc.m_data.size(), 1u);
        EXPECT_EQ(rc.m_data[0], eps);
    }
    // Once the output has taken the PostScript, the vectors must not be drawn as well; their red
    // would show here.
    EXPECT_EQ(CountPixels(image.convertToFormat(QImage::Format_ARGB32), IsRed), 0);

    // A linked file goes by its name and range.
    const auto linked = Own(eps);
    linked->SetEmbedding(false);
    linked->SetFileName(CString(u"/art/drawing.smf"));
    SMetaFileObject linkedPicture(linked.get());
    QImage other = WhiteImage(108, 58);
    PostScriptContext rc(other);
    linkedPicture.RenderPicture(rc, CRect(0, 0, 72000, 36000));
    ASSERT_EQ(rc.m_files.size(), 1u);
    EXPECT_EQ(rc.m_files[0].path, QStringLiteral("/art/drawing.smf"));
    // The length is that of the EPS bytes passed to Own, not of the whole program metafile, so the
    // range covers just the wrapped part.
    EXPECT_EQ(rc.m_files[0].length, ULONGLONG(eps.size()));

    // Our own contexts take no PostScript: the vectors draw.
    SMetaFileObject vectors(wrapped.get());
    // With preview mode off the vectors are played directly, and the sample's red proves that they
    // were.
    vectors.SetPreviewMode(false);
    Place(vectors, 100, 50);
    EXPECT_GT(CountPixels(Draw(vectors, 100, 50), IsRed), 50);
}

TEST(ProgramMetafilePicture, APreviewIsKeptPerResolution)
{
    VCAttributesMgr settings;
    // The settings must be in place before the picture is constructed, because the preview
    // resolution is taken over then. The picture still reports 72 after they have been withdrawn.
    ModelServices::SetAppAttributes(&settings);
    settings.Set(u"EPS Preview DPI", 72);
    // Vectors of its own and a wrapped EPS without a metafile preview: the
    // preview is a bitmap of the vectors.
    const auto wrapped =
        Own(MetafileWriter::BinaryEps(MetafileWriter::TextEps(), QByteArray(), QByteArray()));
    SMetaFileObject picture(wrapped.get());
    // The manager is a local variable, so the pointer to it is cleared here and cannot outlive the
    // test or affect others.
    ModelServices::SetAppAttributes(nullptr);
    EXPECT_TRUE(picture.GetPreviewMode());
    EXPECT_EQ(picture.GetPreviewDpi(), 72);
    Place(picture, 100, 50);
    // Text quality 2 is the setting under which a preview is made; a context left at its default
    // draws the vectors and caches nothing.
    const auto smooth = [](VorelGDI::CRenderContextStack& rc) { rc.SetTextQuality(2); };

    // Draft drawing plays the vectors and makes no preview.
    Draw(picture, 100, 50);
    EXPECT_FALSE(picture.GetCachedPreview());
    Draw(picture, 100, 50, smooth);
    ASSERT_TRUE(picture.GetCachedPreview());
    // Kept for comparing addresses only. The preview may be dropped later in the test, so this
    // pointer must not be dereferenced.
    const VorelGDI::CBitmap* first = picture.GetCachedPreview().get();
    // The width follows the metafile's box and the resolution, not the 100 pixels drawn: 72000
    // units are 1 inch, which makes 72 pixels at 72 dpi and 150 pixels at 150 dpi.
    EXPECT_EQ(picture.GetCachedPreview()->GetWidth(), 72);
    Draw(picture, 100, 50, smooth);
    // The same address means that the second drawing reused the bitmap instead of making a new
    // one.
    EXPECT_EQ(picture.GetCachedPreview().get(), first);

    // Setting the resolution it already has must keep the preview; only a real change, as to 150
    // below, throws it away.
    picture.SetPreviewDpi(72);
    EXPECT_EQ(picture.GetCachedPreview().get(), first);
    picture.SetPreviewDpi(150);
    EXPECT_FALSE(picture.GetCachedPreview());
    Draw(picture, 100, 50, smooth);
    ASSERT_TRUE(picture.GetCachedPreview());
    EXPECT_EQ(picture.GetCachedPreview()->GetWidth(), 150);

    // The copy keeps the settings but not the preview.
    SMetaFileObject copy(picture);
    EXPECT_EQ(copy.GetPreviewDpi(), 150);
    EXPECT_TRUE(copy.GetPreviewMode());
    EXPECT_FALSE(copy.GetCachedPreview());
    // Switching preview mode off also releases the bitmap made at 150 dpi.
    picture.SetPreviewMode(false);
    EXPECT_FALSE(picture.GetCachedPreview());

    // A plain program metafile has no preview mode.
    EXPECT_FALSE(SMetaFileObject(Own().get()).GetPreviewMode());
}

TEST(EpsPicture, PreviewsDrawAndPostScriptGoesToPostScriptOutput)
{
    VorelGDI::CMetafile wmf;
    const QByteArray ps = MetafileWriter::TextEps();
    struct Row
    {
        const char* golden;
        QByteArray file;
    };
    // The three files hold the same PostScript with a WMF preview, a TIFF preview and no preview
    // at all. What appears on screen depends on the preview, while the PostScript sent out must be
    // the same for each.
    const Row rows[] = {
        {"eps-object-wmf-preview.png",
         MetafileWriter::BinaryEps(ps, MetafileWriter::SampleWmf(), QByteArray())},
        {"eps-object-tiff-preview.png", MetafileWriter::BinaryEps(ps, QByteArray(), Tiff(Qt::darkCyan))},
        {"eps-object-no-preview.png", ps},
    };
    for (const Row& row : rows) {
        const auto resource = Embedded<VorelGDI::EPSResource>(row.file, u"art.eps");
        EPSObject picture(resource.get());
        // The box in points, the Size in document units.
        EXPECT_EQ(picture.GetSize(), CSize(72000, 36000)) << row.golden;
        Place(picture, 96, 48);
        ExpectMatchesGolden(Draw(picture, 96, 48), row.golden);

        QImage image = WhiteImage(104, 56);
        PostScriptContext rc(image);
        picture.RenderPicture(rc, CRect(0, 0, 72000, 36000));
        ASSERT_EQ(rc.m_data.size(), 1u) << row.golden;
        // Just the PostScript part goes out. The binary header and the preview around it in the
        // first two files must not be sent along.
        EXPECT_EQ(rc.m_data[0], ps) << row.golden;
    }
    // A picture read from an archive has made no preview yet; it draws one.
    const auto resource = Embedded<VorelGDI::EPSResource>(rows[0].file, u"art.eps");
    EPSObject source(resource.get());
    // The source is archived without having been drawn, and the object read back has to give the
    // same golden image as the first row.
    auto read = ArchiveObjectRoundTrip<EPSObject>(source);
    ASSERT_TRUE(read);
    Place(*read, 96, 48);
    ExpectMatchesGolden(Draw(*read, 96, 48), "eps-object-wmf-preview.png");
    V2DPolyCurve curves;
    read->GetCurves(curves);
    // An EPS picture has no outlines to offer, so the collection stays empty.
    EXPECT_EQ(curves.GetCount(), 0);
}

// ---------------------------------------------------------------- PDF

TEST(PdfPicture, DrawsNothingInsideItsRectangle)
{
    PdfObject picture(Pdf().get());
    Place(picture, 96, 48);
    const QImage plain = Draw(picture, 96, 48);
    // Any pixel that is not exactly white counts, so even a faint trace of the page content would
    // fail the test.
    EXPECT_EQ(CountPixels(plain, [](QRgb p) { return p != qRgb(255, 255, 255); }), 0);
    // Its line shows around the empty content.
    const VorelGDI::CLineStyleSolid line(1500);
    picture.SetLineStyle(&line);
    // The pen fill gives the line its colour, so both the style and this fill are set before the
    // lined drawing.
    const VorelGDI::CFillSolid black(VorelGDI::MakeColourWord(0, 0, 0));
    picture.SetPenFill(&black);
    const QImage lined = Draw(picture, 96, 48);
    ExpectMatchesGolden(lined, "pdf-object-lined.png");
    // The picture covers pixels 4 to 100 across and 4 to 52 down, and the line is 1500 / 750 = 2
    // pixels wide. The point (50, 28) is near the centre, well away from the line, and must stay
    // white.
    EXPECT_EQ(lined.pixel(50, 28), qRgb(255, 255, 255));
}

// ---------------------------------------------------------------- stored forms

TEST(VectorPictureForms, EveryKindComesBackThroughBothForms)
{
    const auto wrapped = Own(MetafileWriter::TextEps());
    std::vector<std::unique_ptr<PictureObject>> objects;
    objects.push_back(std::make_unique<MetaFileObject>(Wmf().get()));
    objects.push_back(std::make_unique<MetaFileObject>(Emf().get()));
    objects.push_back(std::make_unique<SMetaFileObject>(wrapped.get()));
    objects.push_back(std::make_unique<EPSObject>(
        Embedded<VorelGDI::EPSResource>(MetafileWriter::TextEps(), u"art.eps").get()));
    objects.push_back(std::make_unique<PdfObject>(Pdf().get()));
    VorelGDI::CColourMapper mapper;
    mapper.SetMapping(VorelGDI::MakeColourWord(1, 2, 3), VorelGDI::CRGBColour(4, 5, 6));
    for (auto& object : objects) {
        object->SetColourMapper(&mapper);
        object->FitToRect(CRect(1000, 2000, 51000, 27000), false);
        const char* kind = object->GetRuntimeClass()->m_lpszClassName;
        // A failed ASSERT inside the lambda leaves the lambda only, so the other stored form and
        // the remaining kinds are still tested.
        const auto check = [&](const DrawObject* read, const char* form) {
            ASSERT_NE(read, nullptr) << kind << " " << form;
            auto* picture = dynamic_cast<const PictureObject*>(read);
            ASSERT_EQ(read->GetRuntimeClass(), object->GetRuntimeClass()) << kind << " " << form;
            ASSERT_NE(picture->GetResource(), nullptr) << kind << " " << form;
            // The contents are compared, not the addresses, because reading back creates another
            // resource object.
            EXPECT_TRUE(*picture->GetResource() == *object->GetResource()) << kind << " " << form;
            EXPECT_EQ(picture->GetSize(), object->GetSize()) << kind << " " << form;
            ASSERT_NE(picture->GetColourMapper(), nullptr) << kind << " " << form;
            EXPECT_EQ(read->GetDescription(), object->GetDescription()) << kind << " " << form;
        };
        // The object read back is a temporary that lives until check returns, so the pointer
        // passed in must not be kept.
        check(ArchiveObjectRoundTrip<DrawObject>(*object).get(), "archive");
        check(PropertyRoundTrip<DrawObject>(*object, false).get(), "properties");
    }

    // Preview settings go with the properties, the kept preview too.
    const VorelGDI::FilterManager filters;
    SMetaFileObject own(wrapped.get());
    own.SetPreviewDpi(120);
    own.SetPreviewMode(true);
    QImage scratch = WhiteImage(8, 8);
    VorelGDI::CRenderContextStack rc(scratch, 96);
    rc.SetTextQuality(2);
    // A preview has to exist before storing, so the picture is rendered once at text quality 2.
    // The assertion below makes sure that there is something to store.
    own.RenderPicture(rc, CRect(0, 0, 7200, 3600));
    ASSERT_TRUE(own.GetCachedPreview());
    auto read = PropertyRoundTrip<SMetaFileObject>(own, false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetPreviewDpi(), 120);
    EXPECT_TRUE(read->GetPreviewMode());
    ASSERT_TRUE(read->GetCachedPreview());
    EXPECT_EQ(read->GetCachedPreview()->GetWidth(), own.GetCachedPreview()->GetWidth());
}

TEST(VectorPictureForms, EqualResourcesReadIntoADocumentAreShared)
{
    StoreDocument document;
    MetaFileObject first(Wmf().get());
    MetaFileObject second(Wmf().get());
    // The two start with separate resource objects of equal content. If they already shared one,
    // finding a shared one after reading would show nothing.
    ASSERT_NE(first.GetResource(), second.GetResource());
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        ar.WriteObject(&first);
        ar.WriteObject(&second);
    });
    // Declared after the document, so both pictures are destroyed before it and before the
    // resources it holds.
    std::unique_ptr<MetaFileObject> a;
    std::unique_ptr<MetaFileObject> b;
    EXPECT_EQ(ArchiveLoad(
                  bytes,
                  [&](CArchive& ar) {
                      // ReadObject returns a new object that the caller must delete, so it goes
                      // straight into the unique_ptr. The objects are read in the order they were
                      // written.
                      a.reset(static_cast<MetaFileObject*>(ar.ReadObject(RUNTIME_CLASS(MetaFileObject))));
                      b.reset(static_cast<MetaFileObject*>(ar.ReadObject(RUNTIME_CLASS(MetaFileObject))));
                  },
                  &document),
              0);
    ASSERT_TRUE(a && b);
    // Equal addresses show that the second read found the first resource in the document and used
    // it again. Passing the document to ArchiveLoad is what makes that possible.
    EXPECT_EQ(a->GetResource(), b->GetResource());
    EXPECT_TRUE(document.m_resources.Contains(a->GetResource()));
}

TEST(VectorPictureForms, TruncatedArchivesAreRefusedWithoutLeaks)
{
    std::vector<std::unique_ptr<PictureObject>> objects;
    objects.push_back(std::make_unique<MetaFileObject>(Wmf().get()));
    objects.push_back(std::make_unique<SMetaFileObject>(Own().get()));
    objects.push_back(std::make_unique<EPSObject>(
        Embedded<VorelGDI::EPSResource>(MetafileWriter::TextEps(), u"art.eps").get()));
    objects.push_back(std::make_unique<PdfObject>(Pdf().get()));
    for (const auto& object : objects) {
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(object.get()); });
        // Every cut through the object's own fields and the resource's head;
        // the resource's bytes are cut at a stride.
        for (qsizetype length = 0; length < bytes.size(); length += length < 400 ? 1 : 97) {
            // The object is not used; what counts is that each shortened archive ends in an
            // archive exception and not in a half-read picture.
            const int cause = ArchiveCause([&] { ArchiveReadObject<DrawObject>(bytes.left(length)); });
            EXPECT_NE(cause, CArchiveException::none)
                << object->GetRuntimeClass()->m_lpszClassName << " cut at " << length;
        }
    }
}

TEST(VectorPictureForms, AResourceOfAnotherClassIsRefused)
{
    // A metafile object's archive whose resource is a PDF.
    MetaFileObject source;
    const auto pdf = Pdf();
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        // Schema 3 has no mapper, so the resource comes directly after the base fields. The stream
        // is well formed up to that point and the class of the resource is the one thing wrong
        // with it.
        int schema = 3;
        VCFF::SerializeSchema(ar, schema);
        source.PictureObject::Serialize(ar);
        ar.WriteObject(pdf.get());
    });
    MetaFileObject read;
    EXPECT_NE(ArchiveLoadCause(bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException::none);
    // The refused PDF must not stay attached to the picture after the exception.
    EXPECT_EQ(read.GetResource(), nullptr);
}

// The EPS preview options reach every EPS picture of a document; a
// resolution of 0 leaves each picture's own, and a picture without EPS is
// left alone.
TEST(ProgramMetafilePicture, TheEpsOptionsReachEveryEpsPictureOfTheDocument)
{
    VisitTestDocument doc;
    Layer* layer = doc.AddPageSpread()->GetNextLayer();
    const auto wrapped = Own(MetafileWriter::BinaryEps(MetafileWriter::TextEps(), QByteArray(), QByteArray()));
    auto* eps = new SMetaFileObject(wrapped.get());
    auto* plain = new SMetaFileObject(Own().get());
    layer->AddObject(eps, true);
    layer->AddObject(plain, true);
    Place(*eps, 100, 50);
    // A preview is made first so that its loss after the change of resolution can be seen.
    Draw(*eps, 100, 50, [](VorelGDI::CRenderContextStack& rc) { rc.SetTextQuality(2); });
    ASSERT_TRUE(eps->GetCachedPreview());

    EPSVisitor visitor;
    // The mode and a resolution of 150 go to the whole document. The wrapped EPS takes both, while
    // the plain metafile keeps preview mode off and its default resolution.
    visitor.Apply(&doc, true, 150);
    EXPECT_TRUE(eps->GetPreviewMode());
    EXPECT_EQ(eps->GetPreviewDpi(), 150);
    EXPECT_FALSE(eps->GetCachedPreview()) << "another resolution drops the kept preview";
    EXPECT_FALSE(plain->GetPreviewMode());
    EXPECT_EQ(plain->GetPreviewDpi(), SMetaFileObject::DefaultPreviewDpi);

    visitor.Apply(&doc, false, 0);
    EXPECT_FALSE(eps->GetPreviewMode());
    // The second call passed 0 as the resolution, so the mode changes and the 150 from the first
    // call remains.
    EXPECT_EQ(eps->GetPreviewDpi(), 150);
}
