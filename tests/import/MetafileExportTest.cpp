/*
 * Checks that drawings, pictures and selections are recorded as enhanced and Windows metafiles, by
 * reading the bytes back and comparing them with the program's own drawing. A small fixed drawing
 * goes two ways: rendered straight to an image at 96 dots per inch, and recorded, parsed into a
 * display list and played at the same pixel size. The later tests go through the filter manager to
 * files, the clipboard, previews and conversion. The manager keeps state between calls, such as
 * the current convert filter and the options prompt, so the order of calls inside those tests
 * matters.
 */
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestPictures.h"
#include "document/DornelDoc.h"
#include "import/DNFilter.h"
#include "import/DNFilterManager.h"
#include "import/FilterWMF.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/metafiles/MetafileDisplayList.h"
#include "platform/gdi/metafiles/MetafileReaders.h"
#include "platform/gdi/metafiles/SMetaFile.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "model/Selection.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "support/InkedPixels.h"
#include "support/MetafileWriter.h"
#include "support/document/DocumentFixture.h"
#include "support/TempDir.h"

using VorelGDI::MetafileDisplayList;

namespace {

// Document units to the inch; at 96 dots per inch one pixel is 750 of them.
constexpr LONG kInch = 72000;
constexpr int kEllipse = 1;

// Two filled rectangles, one outlined, and an outlined ellipse over them:
// 3 by 2 inches from (1, 1) inch.
struct Drawing
{
    DornelDoc document;
    // Owns the shapes: the bare pointers from Objects() are good only while this drawing lives.
    // The order is the drawing order, so the ellipse, added last, covers the rectangles.
    std::vector<std::unique_ptr<QuickShape>> shapes;
    // Left, top, right, bottom: 216000 by 144000 units, which is 288 by 192 pixels. It does not
    // start at the origin, so a recording that failed to move the area there would show as a
    // shifted picture.
    CRect area{kInch, kInch, 4 * kInch, 3 * kInch};

    Drawing()
    {
        // In pixels of the drawing the rectangles cover (0, 0) to (192, 96) and (96, 96) to (288,
        // 192), and the ellipse's box (48, 48) to (240, 192). The tests' sample points depend on
        // these places, so move them together.
        Add(0, CRect(kInch, kInch, 3 * kInch, 2 * kInch), 0x0000FF, -1);
        Add(0, CRect(2 * kInch, 2 * kInch, 4 * kInch, 3 * kInch), 0x00A000, 0x000000);
        Add(kEllipse, CRect(kInch + kInch / 2, kInch + kInch / 2, 3 * kInch + kInch / 2, 3 * kInch), 0xFF8000, 0x800080);
    }
    // A negative line means no outline. That is why line is a long and not a DWORD: 0x000000 is a
    // real colour and has to stay apart from none.
    void Add(int type, const CRect& box, DWORD fill, long line)
    {
        auto shape = std::make_unique<QuickShape>();
        shape->SetShapeType(type);
        shape->FitToRect(box, false);
        const VorelGDI::CFillSolid solid(fill);
        shape->SetBrushFill(&solid);
        // 3000 units, 4 pixels in the drawing. The sample point (270, 180) keeps 12 pixels from
        // the nearest edge of the outlined rectangle, clear of the stroke.
        const VorelGDI::CLineStyleSolid style(kInch / 24);
        // Built even when there is no outline, hence the 0 in place of a negative colour; it is
        // used only inside the condition below.
        const VorelGDI::CFillSolid pen(line < 0 ? 0 : DWORD(line));
        if (line >= 0) {
            shape->SetLineStyle(&style);
            shape->SetPenFill(&pen);
        }
        shapes.push_back(std::move(shape));
    }
    std::vector<DrawObject*> Objects() const
    {
        std::vector<DrawObject*> objects;
        for (const auto& shape : shapes)
            objects.push_back(shape.get());
        return objects;
    }
    QByteArray Record(bool enhanced) const
    {
        VorelGDI::tagExportInfo info;
        // Record scales area to the metafile's units and calls the lambda with the context to draw
        // into. The cast is needed because this method is const while Record is given a plain
        // DornelDoc pointer.
        return FilterWMF::Record(const_cast<DornelDoc*>(&document), area, enhanced, info,
                                 [&](VorelGDI::CRenderContextStack& rc) {
                                     rc.SetDrawMode(VorelGDI::CRenderContext::DrawModeImage);
                                     for (DrawObject* object : Objects()) {
                                         // The object's world transform is in force only while it
                                         // renders. Push and pop have to stay paired, or one
                                         // shape's transform would carry over to the next.
                                         rc.PushWorldTransform(object->GetWorldTransform());
                                         object->Render(rc);
                                         rc.PopWorldTransform();
                                     }
                                 });
    }
    // The program's own drawing of the area at 96 dpi on white.
    QImage Drawn() const
    {
        Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = DNFilterManager::DrawObjects(Objects(), area);
        QImage image(bitmap->GetWidth(), bitmap->GetHeight(), QImage::Format_RGB32);
        // A new QImage has undefined pixels. White is also what Played starts from, so the parts
        // that no shape covers compare equal.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(0, 0, bitmap->GetImage());
        return image;
    }
};

// Stretches the whole picture to the given size. Passing the size of Drawn() lines the two images
// up pixel for pixel, whatever units the metafile was recorded in.
QImage Played(const MetafileDisplayList& list, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    list.Play(painter, QRectF(0, 0, size.width(), size.height()), MetafileDisplayList::FullColour);
    return image;
}

// The window extent the picture was recorded with.
QPointF WindowExtent(const MetafileDisplayList& list)
{
    // The first extent with a point wins. A list without one gives (0, 0), which fails the
    // comparison in the test.
    for (const auto& record : list.records)
        if (record.op == MetafileDisplayList::Op::SetWindowExt && !record.points.empty())
            return record.points.front();
    return QPointF();
}

} // namespace

// The units a metafile records an area in: the larger side 16000 unless
// both sides already lie within 8000 to 15999.
TEST(MetafileExport, ScalesTheAreaToItsUnits)
{
    // Enhanced metafiles start from 2540 units to the inch: 4 inches give 10160, within the range,
    // so that scale stays. 2 by 4 inches would give 5080 by 10160, one side too small, so the
    // larger side becomes 16000, at 4000 to the inch, and the other 8000. In the last row 10000 by
    // 9000 is already within the range at 72000 to the inch, but the scale is held to 65535: 10000
    // * 65535 / 72000 = 9102.
    const struct
    {
        const char* name;
        CRect area;
        bool enhanced;
        LONG width, height;
        int unitsPerInch;
    } rows[] = {
        {"10 by 10 inches, enhanced", CRect(0, 0, 10 * kInch, 10 * kInch), true, 16000, 16000, 1600},
        {"10 by 10 inches, Windows", CRect(0, 0, 10 * kInch, 10 * kInch), false, 16000, 16000, 1600},
        {"4 by 4 inches, enhanced, unscaled", CRect(0, 0, 4 * kInch, 4 * kInch), true, 10160, 10160, 2540},
        {"3.15 by 6.3 inches, enhanced, unscaled", CRect(0, 0, 226772, 453516), true, 8000, 15999, 2540},
        {"one side below 8000", CRect(0, 0, 2 * kInch, 4 * kInch), true, 8000, 16000, 4000},
        {"offset area", CRect(5 * kInch, 7 * kInch, 15 * kInch, 12 * kInch), true, 16000, 8000, 1600},
        {"reversed area", CRect(10 * kInch, 10 * kInch, 0, 0), false, 16000, 16000, 1600},
        // A hairline keeps a side of at least one unit.
        {"one unit wide", CRect(0, 0, 1, kInch), true, 6, 16000, 16000},
        // 72000 units to the inch do not fit the header's 16 bits.
        {"small Windows area", CRect(0, 0, 10000, 9000), false, 9102, 8192, 65535},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<FilterWMF::Extent> extent = FilterWMF::ScaleArea(row.area, row.enhanced);
        ASSERT_TRUE(extent);
        // The logical area starts at (0, 0) wherever the source lies, and a reversed source gives
        // positive sides too.
        EXPECT_EQ(extent->logical, CRect(0, 0, row.width, row.height));
        EXPECT_EQ(extent->unitsPerInch, row.unitsPerInch);
    }
    // With a side of zero there is nothing to scale, so no extent comes back; callers have to test
    // for that.
    EXPECT_FALSE(FilterWMF::ScaleArea(CRect(0, 0, 0, kInch), true));
}

// Both kinds read back by our reader draw what the program draws.
TEST(MetafileExport, ReadsBackAsTheDrawing)
{
    Drawing drawing;
    const QImage drawn = drawing.Drawn();
    // The sample points below are fixed pixels, so a drawing of another size stops the test here.
    ASSERT_EQ(drawn.size(), QSize(288, 192));
    for (bool enhanced : {true, false}) {
        SCOPED_TRACE(enhanced ? "enhanced" : "Windows");
        const QByteArray bytes = drawing.Record(enhanced);
        ASSERT_FALSE(bytes.isEmpty());
        MetafileDisplayList list;
        QString error;
        ASSERT_TRUE(enhanced ? VorelGDI::ReadEmf(bytes, list, error) : VorelGDI::ReadWmf(bytes, list, error))
            << error.toStdString();
        // A record that the reader passed over could be lost in the tolerance of the share below,
        // so none may be skipped.
        EXPECT_EQ(list.skippedRecords, 0);
        // 3 by 2 inches, the larger side 16000 units.
        EXPECT_EQ(WindowExtent(list), QPointF(16000, 10667));
        // 16000 units over 3 inches is 5333.33 to the inch, not a whole number, so the size in
        // inches is compared with a tolerance.
        EXPECT_NEAR(list.bounds.width() / list.unitsPerInch, 3.0, 0.01);
        EXPECT_NEAR(list.bounds.height() / list.unitsPerInch, 2.0, 0.01);
        const QImage played = Played(list, drawn.size());
        // The share leaves room for small differences, as along edges; the exact comparison
        // follows at points away from them.
        EXPECT_GE(InkedMatchingShare(drawn, played, drawn.rect()), 0.97);
        // Inside each shape the colours are exact.
        for (const QPoint& at : {QPoint(20, 20), QPoint(270, 180), QPoint(140, 110), QPoint(100, 150)}) {
            // Guards the sample itself: if the program drew nothing at a point, white would match
            // an equally empty metafile. The first two points lie in the two rectangles, the last
            // two in the ellipse.
            ASSERT_NE(drawn.pixel(at), qRgb(255, 255, 255));
            EXPECT_EQ(played.pixel(at), drawn.pixel(at)) << at.x() << "," << at.y();
        }
    }
}

// libwmf, another reader, draws our Windows metafile as we do.
TEST(MetafileExport, AnotherReaderDrawsTheWindowsMetafile)
{
    TempDir dir;
    Drawing drawing;
    const QString wmf = dir.File(QStringLiteral("drawing.wmf"));
    const QString png = dir.File(QStringLiteral("drawing.png"));
    WriteAll(wmf, drawing.Record(false));
    QProcess convert;
    convert.start(QStringLiteral("wmf2gd"), {QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("--maxwidth=288"),
                                             QStringLiteral("--maxheight=192"), QStringLiteral("-o"), png, wmf});
    // waitForFinished also gives false when the program could not be started, so a machine without
    // the tool fails here, with the hint, and not later at a missing image.
    ASSERT_TRUE(convert.waitForFinished(30000)) << "libwmf's wmf2gd is needed";
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
    QImage read(png);
    ASSERT_FALSE(read.isNull());
    const QImage drawn = drawing.Drawn();
    // The image is brought to the drawing's size before pixels are compared, as both are read at
    // the same coordinates. Smooth resampling can shift colours a little, so this test asks for a
    // share of 0.9 and near colours, where our own reader must reach 0.97 and exact ones.
    read = read.convertToFormat(QImage::Format_RGB32).scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GE(InkedMatchingShare(drawn, read, drawn.rect()), 0.9);
    for (const QPoint& at : {QPoint(20, 20), QPoint(270, 180), QPoint(140, 110)})
        EXPECT_TRUE(NearPixels(read.pixel(at), drawn.pixel(at))) << at.x() << "," << at.y();
}

// Export of one object through the filter manager: the metafile kinds
// and the program's own metafile, each written whole and read back.
TEST(MetafileExport, AnObjectIsWrittenInEachProgramFormat)
{
    TempDir dir;
    Drawing drawing;
    DNFilterManager filters;
    QuickShape& shape = *drawing.shapes.front();
    for (const char* name : {"shape.emf", "shape.wmf", "shape.rez"}) {
        SCOPED_TRACE(name);
        const CString path(dir.File(QString::fromLatin1(name)));
        // Only the name differs from round to round and no filter is named, so the path's
        // extension decides the format.
        ASSERT_EQ(filters.SaveToFile(&drawing.document, &shape, path), DNFilterManager::ExportResult::Written);
        QFile file(path.ToQString());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        MetafileDisplayList list;
        QString error;
        if (path.ToQString().endsWith(QLatin1String("rez"))) {
            VorelGDI::SMetaFile own;
            ASSERT_TRUE(own.Read(bytes, error)) << error.toStdString();
            // The program's own metafile keeps document coordinates: its bounds equal the shape's
            // box as it stands, not one scaled and moved to the origin.
            EXPECT_EQ(own.GetBounds(), shape.GetWorldBBox());
            EXPECT_TRUE(own.HasContent());
        } else {
            // Comparing two truth values checks both ways: the .emf file must be detected as
            // enhanced, and the .wmf file must not.
            ASSERT_EQ(VorelGDI::DetectMetafileFormat(bytes) == VorelGDI::MetafileFormat::Emf,
                      path.ToQString().endsWith(QLatin1String("emf")));
            ASSERT_TRUE(path.ToQString().endsWith(QLatin1String("emf")) ? VorelGDI::ReadEmf(bytes, list, error)
                                                                        : VorelGDI::ReadWmf(bytes, list, error))
                << error.toStdString();
        }
        // After an export the manager answers with the extension just used. Taking the part behind
        // the dot turns shape.emf into emf.
        EXPECT_EQ(filters.GetDefaultExtension(), CString(QString::fromLatin1(name).section(u'.', 1)));
    }
    // Nothing to draw writes nothing, and an old file stays.
    const CString kept(dir.File(QStringLiteral("shape.emf")));
    // The file comes from the loop's first round, so there is a good export to lose.
    const QByteArray before = ReadAll(kept.ToQString());
    // A bare DrawObject draws nothing. Equal bytes afterwards show that the target was neither
    // emptied nor replaced before the export failed.
    DrawObject empty;
    EXPECT_EQ(filters.SaveToFile(&drawing.document, &empty, kept), DNFilterManager::ExportResult::WriteFailed);
    EXPECT_EQ(ReadAll(kept.ToQString()), before);
}

// A picture is recorded as its bitmap over its box, in both kinds.
TEST(MetafileExport, APictureIsRecordedAsItsBitmap)
{
    TempDir dir;
    WriteAll(dir.File(QStringLiteral("source.png")), TestPictures::Encode(TestPictures::Quadrants(48, 32, false), "png"));
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource(nullptr));
    ASSERT_TRUE(resource->Create(CString(dir.File(QStringLiteral("source.png"))), true, nullptr));
    std::unique_ptr<DrawObject> picture(DrawObject::CreatePictureObjectForResource(resource.get()));
    ASSERT_TRUE(picture);
    // 144000 by 96000 units are 192 by 128 pixels, the 48 by 32 source enlarged 4 times with its
    // aspect kept. Each quadrant is then 96 by 64 pixels, which puts the first middle at (48, 32).
    const CRect box(0, 0, 2 * kInch, kInch + kInch / 3);
    picture->FitToRect(box, false);
    DornelDoc document;
    const QImage drawn = [&] {
        Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = DNFilterManager::DrawObjects({picture.get()}, box);
        return bitmap->GetImage().convertToFormat(QImage::Format_RGB32);
    }();
    for (bool enhanced : {true, false}) {
        SCOPED_TRACE(enhanced ? "enhanced" : "Windows");
        // RecordObject is given no area, unlike Record. The result can be set against the drawing
        // of box because the picture was fitted to that same box.
        const QByteArray bytes = FilterWMF::RecordObject(&document, picture.get(), enhanced, VorelGDI::tagExportInfo());
        MetafileDisplayList list;
        QString error;
        ASSERT_TRUE(enhanced ? VorelGDI::ReadEmf(bytes, list, error) : VorelGDI::ReadWmf(bytes, list, error))
            << error.toStdString();
        const QImage played = Played(list, drawn.size());
        // The program smooths the enlarged picture's pixels and the player
        // does not: the two differ only along the quadrants' edges.
        EXPECT_GE(InkedMatchingShare(drawn, played, drawn.rect()), 0.95);
        // The middle of each quadrant.
        for (const QPoint& at : {QPoint(48, 32), QPoint(144, 32), QPoint(48, 96), QPoint(144, 96)})
            EXPECT_TRUE(NearPixels(played.pixel(at), drawn.pixel(at))) << at.x() << "," << at.y();
    }
}

TEST(MetafileExport, ProgramFiltersAnswerTheirClipboardFormats)
{
    DNFilterManager filters;
    // 14 and 3 are the Windows clipboard formats CF_ENHMETAFILE and CF_METAFILEPICT.
    EXPECT_EQ(filters.GetProgramFilter(CString::FromUtf8(DNFilterManager::EmfFilterGuid))->GetClipboardFormat(), 14u);
    EXPECT_EQ(filters.GetProgramFilter(CString::FromUtf8(DNFilterManager::WmfFilterGuid))->GetClipboardFormat(), 3u);
    // The id that the convert test below uses for PNG. It belongs to no program filter, so the
    // lookup gives null, and a caller has to check before using the result.
    EXPECT_EQ(filters.GetProgramFilter(CString(u"{1B7CFAF4-713F-473C-BBCD-6137425FAEAF}")), nullptr);
}

// The clipboard gets the selection's metafile under the filter's format;
// an empty selection gives it nothing.
TEST(MetafileExport, TheSelectionGoesOnTheClipboardAsAnEnhancedMetafile)
{
    DocumentFixture fixture;
    DNFilterManager filters;
    DNFilter* emf = filters.GetProgramFilter(CString::FromUtf8(DNFilterManager::EmfFilterGuid));
    ASSERT_TRUE(emf);
    COleDataSource source;
    // The same source serves both calls: the refused copy must leave it without formats, or the
    // exact list expected after the second would not hold.
    Selection none(&fixture.GetDocument());
    EXPECT_FALSE(emf->CopyToClipboard(&fixture.GetDocument(), &none, source, VorelGDI::tagExportInfo()));
    EXPECT_TRUE(source.GetFormats().empty());

    Selection selection = fixture.Select({u"A", u"B"});
    ASSERT_TRUE(emf->CopyToClipboard(&fixture.GetDocument(), &selection, source, VorelGDI::tagExportInfo()));
    EXPECT_EQ(source.GetFormats(), std::vector<CLIPFORMAT>{CLIPFORMAT(14)});
    QByteArray bytes;
    ASSERT_TRUE(source.GetData(14, bytes));
    MetafileDisplayList list;
    QString error;
    ASSERT_TRUE(VorelGDI::ReadEmf(bytes, list, error)) << error.toStdString();
    // The picture spans the two objects' bounds.
    const CRect bounds = selection.GetBoundsOnSpreadEx(selection.GetFirstSpread(), V2DLtGeneral());
    // Both sides are inches: metafile units over the metafile's units per inch, and document units
    // over 72000.
    EXPECT_NEAR(list.bounds.width() / list.unitsPerInch, bounds.Width() / double(kInch), 0.01);
    EXPECT_NEAR(list.bounds.height() / list.unitsPerInch, bounds.Height() / double(kInch), 0.01);
}

// Previews and image information of metafiles: fitted with the frame's
// aspect, a reversed frame as wide as it is long; a file of neither kind
// gives no preview, and no information.
TEST(MetafilePreview, FitsTheFrameAndRefusesWhatIsNoMetafile)
{
    TempDir dir;
    DNFilterManager filters;
    // GetInfo needs the filter object, while GetPreview and Load are called on the class. This one
    // filter is asked about both kinds of metafile, which is why the sample.emf row is also
    // expected to report the Windows filter's id.
    auto* wmf = dynamic_cast<FilterWMF*>(filters.GetProgramFilter(CString::FromUtf8(DNFilterManager::WmfFilterGuid)));
    ASSERT_TRUE(wmf);
    // A row without a preview size stands for a file that must be refused. The reversed frame
    // starts at 200 with a width of -200; it still measures 200 by 100, and fitted into 100 by 100
    // it gives 100 by 50.
    const struct
    {
        const char* name;
        QByteArray bytes;
        QSize preview;
    } rows[] = {
        {"sample.wmf", MetafileWriter::SampleWmf(), QSize(100, 50)},
        {"sample.emf", MetafileWriter::SampleEmf(), QSize(100, 50)},
        {"reversed.wmf",
         [] {
             MetafileWriter::Wmf reversed(4);
             reversed.Window(0, 0, 200, 100);
             reversed.Brush(0, MetafileWriter::Rgb(255, 0, 0));
             reversed.Select(0);
             reversed.Rectangle(10, 10, 190, 90);
             return reversed.Finish(QRect(200, 0, -200, 100), 1000);
         }(),
         QSize(100, 50)},
        {"text.wmf", QByteArray("not a metafile at all"), QSize()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.File(QString::fromLatin1(row.name));
        WriteAll(path, row.bytes);
        FilterWMF::Previews previews;
        FilterWMF::GetPreview(CString(path), previews, CSize(100, 100));
        FilterImageInfo info;
        // A default QSize is -1 by -1 and so not valid, which makes false the expected answer for
        // the text file.
        EXPECT_EQ(wmf->GetInfo(CString(path), info), row.preview.isValid());
        if (!row.preview.isValid()) {
            EXPECT_TRUE(previews.empty());
            EXPECT_FALSE(FilterWMF::Load(CString(path)));
            continue;
        }
        ASSERT_EQ(previews.size(), 1u);
        EXPECT_EQ(QSize(previews[0]->GetWidth(), previews[0]->GetHeight()), row.preview);
        EXPECT_EQ(QSize(info.width, info.height), row.preview);
        EXPECT_EQ(info.filterGuid, CString::FromUtf8(DNFilterManager::WmfFilterGuid));
        // Loaded, the picture fills the largest import size on its longer side.
        Kernel::CPtr<VorelGDI::CLtBitmap> loaded = FilterWMF::Load(CString(path));
        ASSERT_TRUE(loaded);
        // Checking the width is enough, as the accepted pictures are twice as wide as high.
        EXPECT_EQ(loaded->GetWidth(), FilterWMF::MaxMetaImportSize);
        // Something is drawn.
        const QImage image = previews[0]->GetImage();
        // Counts the pixels that are not fully transparent, out of 100 by 50 = 5000. A preview
        // left clear would give 0.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(inked, 100);
    }
}

// Convert to Picture writes through the convert filters: the current one
// (the Windows metafile at first), or the one named, which becomes current.
TEST(MetafileExport, ConvertSelectionWritesThroughTheConvertFilters)
{
    TempDir dir;
    DocumentFixture fixture;
    DNFilterManager filters;
    Selection selection = fixture.Select({u"A"});
    // An empty guid asks for the current filter. The rows share one manager and build on each
    // other: the third writes an enhanced metafile only because the second made that filter
    // current, and the last shows that a refused id does not change it. Reordering them changes
    // what is expected.
    const struct
    {
        const char* name;
        CString guid;
        bool written;
        VorelGDI::MetafileFormat format;
        const char* current;
    } rows[] = {
        {"current", CString(), true, VorelGDI::MetafileFormat::Wmf, DNFilterManager::WmfFilterGuid},
        {"enhanced", CString::FromUtf8(DNFilterManager::EmfFilterGuid), true, VorelGDI::MetafileFormat::Emf,
         DNFilterManager::EmfFilterGuid},
        {"current again", CString(), true, VorelGDI::MetafileFormat::Emf, DNFilterManager::EmfFilterGuid},
        // PNG is an export filter, not a convert filter.
        {"not a convert filter", CString(u"{1B7CFAF4-713F-473C-BBCD-6137425FAEAF}"), false,
         VorelGDI::MetafileFormat::Unknown, DNFilterManager::EmfFilterGuid},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The names carry no extension, so the format can come only from the filter.
        const QString path = dir.File(QString::fromLatin1(row.name));
        EXPECT_EQ(filters.ConvertSelection(selection, nullptr, CString(path), row.guid), row.written);
        EXPECT_EQ(VorelGDI::DetectMetafileFormat(ReadAll(path)), row.format);
        EXPECT_EQ(filters.GetCurrentConvertFilter()->GetGuid(), CString::FromUtf8(row.current));
    }
    // An empty selection is refused without leaving an empty file behind.
    Selection none(&fixture.GetDocument());
    EXPECT_FALSE(filters.ConvertSelection(none, nullptr, CString(dir.File(QStringLiteral("none"))), CString()));
    EXPECT_FALSE(QFile::exists(dir.File(QStringLiteral("none"))));
}

// With the prompt on, a program filter asks for its options: Cancel writes
// nothing; OK exports with what was accepted, for this object only. With
// the prompt off nothing is asked.
TEST(MetafileExport, TheOptionsAreAskedForFirst)
{
    TempDir dir;
    Drawing drawing;
    DNFilterManager filters;
    // One entry for each time the asker was called, so the size tells how often anything was
    // asked.
    std::vector<int> modes;
    bool accept = false;
    // The asker is set on the class, not on this manager, and refers to modes and accept, which
    // end with this test. The last line takes it away again. The checks here are EXPECT for that
    // reason too: a failing ASSERT would return early and skip that line.
    DNFilterManager::SetSaveOptionsAsker([&](const VorelGDI::ImportFilter&, VorelGDI::tagExportInfo& info, int mode) {
        modes.push_back(mode);
        info.nResolution = 300;
        return accept;
    });
    QuickShape& shape = *drawing.shapes.front();
    const CString cancelled(dir.File(QStringLiteral("cancelled.emf")));
    EXPECT_EQ(filters.SaveToFile(&drawing.document, &shape, cancelled), DNFilterManager::ExportResult::Cancelled);
    EXPECT_FALSE(QFile::exists(cancelled.ToQString()));
    accept = true;
    EXPECT_EQ(filters.SaveToFile(&drawing.document, &shape, CString(dir.File(QStringLiteral("own.rez")))),
              DNFilterManager::ExportResult::Written);
    // The enhanced export was asked with mode 1, the program's own format with mode 0. The outer
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(modes, (std::vector<int>{1, 0}));
    // The asker set 300 before the accepted export, yet the filter still answers 96: what was
    // accepted is not stored in the filter.
    EXPECT_EQ(filters.ExportFilterFromExtension(CString(u"rez"))->GetExportInfo().nResolution, 96);
    filters.SetSaveOptionsPrompt(false);
    EXPECT_EQ(filters.SaveToFile(&drawing.document, &shape, CString(dir.File(QStringLiteral("quiet.wmf")))),
              DNFilterManager::ExportResult::Written);
    EXPECT_EQ(modes.size(), 2u);
    // A picture codec's options are the library's: nothing is asked.
    filters.SetSaveOptionsPrompt(true);
    EXPECT_EQ(filters.SaveToFile(&drawing.document, &shape, CString(dir.File(QStringLiteral("raster.png")))),
              DNFilterManager::ExportResult::Written);
    EXPECT_EQ(modes.size(), 2u);
    DNFilterManager::SetSaveOptionsAsker({});
}
