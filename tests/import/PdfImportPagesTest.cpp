/*
 * Imports small PDFs, most of them written by hand as content streams, and checks which drawables
 * come out and where they land. A table of one-page cases pairs each content stream with a check
 * on the resulting objects; further tests cover embedded fonts, flowing text, cropping and the
 * spread of pages over the document. Two tests go on to render the imported pages and compare them
 * with poppler's rendering, shapes and pictures by matching pixels and text by the bands of dark
 * rows its lines make. PDF measures y from the bottom of the page while the document measures it
 * from the top, in thousandths of a point, so the expected positions are turned over and scaled.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPdfWriter>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <functional>

#include "import/DNFilterManager.h"
#include "import/PdfImporter.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DCurve.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "platform/story/text/CStory.h"
#include "ImportedPages.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "support/ContentPdf.h"
#include "support/HandWrittenPdf.h"
#include "support/InkedPixels.h"
#include "support/TempDir.h"

namespace {

using ImportedPages::CountOf;
using ImportedPages::OnePage;

std::vector<DrawObject*> PageObjects(DornelDoc& document, int page)
{
    return ImportedPages::Objects(document, page);
}

// Opens the pages in a temporary file and imports them into a new
// one-page document.
struct Imported
{
    // Members are destroyed in reverse order, so the importer goes first, then the document, and
    // the directory with the PDF in it last.
    TempDir dir;
    DornelDoc document;
    PdfImporter importer;
    // Stays false when either opening or importing fails, so tests assert it before they look at
    // the document.
    bool done = false;

    // A page index of -1 takes every page; otherwise it is the zero-based number of the one page
    // wanted. The clip area is handed over before the file is opened.
    explicit Imported(const std::vector<ContentPdf::Page>& pages, int pageIndex = -1, int clipArea = 0)
    {
        const QString path = dir.File(QStringLiteral("drawn.pdf"));
        WriteAll(path, ContentPdf::Write(pages));
        OnePage(document);
        importer.SetPageClipArea(clipArea);
        if (importer.Open(path))
            done = importer.Import(document, nullptr, pageIndex);
    }
};

CString StoryText(const Story::CStory* story)
{
    // A missing story reads as empty text, so a comparison fails with a message instead of
    // crashing the run.
    return story ? story->GetText() : CString();
}

// A band of rows holding dark ink, one for each line of text.
struct Band
{
    // Pixel positions, with both ends included: a band of a single row has top equal to bottom.
    int top = 0, bottom = 0, left = 0, right = 0;
};

// Scans the rows from the top and joins neighbouring rows that hold dark pixels. If rows 5 to 7
// and row 12 are dark, the result is two bands, 5 to 7 and 12 to 12. An empty row within a line,
// as under the dot of an i, would split that line in two; the texts measured this way are in
// capitals.
std::vector<Band> DarkBands(const QImage& image)
{
    std::vector<Band> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        // -1 stands for no dark pixel found yet in this row.
        int left = -1, right = -1;
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (left < 0)
                    left = x;
                right = x;
            }
        // A row without dark pixels ends the current band, so the next dark row starts a new one.
        if (left < 0) {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.push_back({y, y, left, right});
        inBand = true;
        // Taken after the push above, since growing the vector can move its elements and leave an
        // earlier reference dangling.
        Band& band = bands.back();
        band.bottom = y;
        band.left = std::min(band.left, left);
        band.right = std::max(band.right, right);
    }
    return bands;
}

} // namespace

// One page each: what each draws becomes.
TEST(PdfImportPagesTest, EachPageObjectBecomesItsDrawable)
{
    // Each check gets the objects of the first page and the document itself. A failed ASSERT
    // inside a check leaves just that lambda, so the loop carries on with the next row.
    const struct
    {
        const char* name;
        QByteArray content;
        std::function<void(const std::vector<DrawObject*>&, DornelDoc&)> check;
    } rows[] = {
        {"four marks close together are one group",
         "0 0 1 rg 10 10 3 3 re f 16 10 3 3 re f 10 16 3 3 re f 16 16 3 3 re f",
         [](const std::vector<DrawObject*>& objects, DornelDoc&) {
             ASSERT_EQ(objects.size(), 1u);
             auto* group = dynamic_cast<GroupObject*>(objects[0]);
             ASSERT_NE(group, nullptr);
             int children = 0;
             // Walks the group's children and counts those that are quick shapes: the comparison
             // yields 0 or 1 for each.
             for (Tree* child = group->GetFirstChild(); child; child = child->GetNextSibling())
                 children += dynamic_cast<QuickShape*>(child) != nullptr;
             EXPECT_EQ(children, 4);
         }},
        {"three marks stay three", "0 0 1 rg 10 10 3 3 re f 16 10 3 3 re f 10 16 3 3 re f",
         [](const std::vector<DrawObject*>& objects, DornelDoc&) {
             EXPECT_EQ(objects.size(), 3u);
             EXPECT_EQ(CountOf<QuickShape>(objects), 3);
         }},
        {"marks far apart stay apart",
         "0 0 1 rg 10 10 3 3 re f 16 10 3 3 re f 10 16 3 3 re f 200 200 3 3 re f",
         [](const std::vector<DrawObject*>& objects, DornelDoc&) {
             EXPECT_EQ(objects.size(), 4u);
             EXPECT_EQ(CountOf<GroupObject>(objects), 0);
         }},
        {"a thin bar is a line", "0 0 0 rg 20 100 100 2 re f",
         [](const std::vector<DrawObject*>& objects, DornelDoc&) {
             ASSERT_EQ(objects.size(), 1u);
             auto* line = dynamic_cast<PolyCurveObject*>(objects[0]);
             ASSERT_NE(line, nullptr);
             ASSERT_NE(line->GetLineStyle(), nullptr);
             // The line takes its width from the short side of the bar, 2 points. The bar's own
             // fill must be gone, or it would be painted twice.
             EXPECT_EQ(line->GetLineStyle()->GetWidth(), 2000);
             EXPECT_TRUE(!line->GetBrushFill() || line->GetBrushFill()->IsNone());
             // Along the middle: from (20, 199) to (120, 199) points from the top.
             ASSERT_EQ(line->GetSubCurveCount(), 1);
             const V2DCurve& curve = line->GetSubCurve(0);
             ASSERT_EQ(curve.GetPointCount(), 2);
             // The bar covers 100 to 102 from the bottom, so its middle is at 101, and 300 - 101 =
             // 199 points from the top.
             EXPECT_EQ(curve.GetPoint(0), CPoint(20000, 199000));
             EXPECT_EQ(curve.GetPoint(1), CPoint(120000, 199000));
         }},
        {"a wide rectangle is a rectangle", "1 0 0 rg 20 100 100 60 re f",
         [](const std::vector<DrawObject*>& objects, DornelDoc&) {
             ASSERT_EQ(objects.size(), 1u);
             auto* shape = dynamic_cast<QuickShape*>(objects[0]);
             ASSERT_NE(shape, nullptr);
             EXPECT_EQ(shape->GetShapeType(), 0);
             EXPECT_EQ(shape->GetSize(), CSize(100000, 60000));
             EXPECT_EQ(shape->GetLocalTransform().GetDx(), 20000);
             // The top edge is at 100 + 60 = 160 from the bottom, which is 300 - 160 = 140 points
             // from the top.
             EXPECT_EQ(shape->GetLocalTransform().GetDy(), 140000);
         }},
        {"a stroked triangle is a curve with fill and line", "0 1 0 rg 0 0 1 RG 4 w 50 50 m 150 50 l 100 150 l h B",
         [](const std::vector<DrawObject*>& objects, DornelDoc&) {
             ASSERT_EQ(objects.size(), 1u);
             auto* curve = dynamic_cast<PolyCurveObject*>(objects[0]);
             ASSERT_NE(curve, nullptr);
             EXPECT_NE(curve->GetBrushFill(), nullptr);
             ASSERT_NE(curve->GetLineStyle(), nullptr);
             EXPECT_EQ(curve->GetLineStyle()->GetWidth(), 4000);
             // The h in the content closes the outline; B then both fills and strokes it, so one
             // object carries a brush and a line.
             EXPECT_TRUE(curve->HasClosedCurve());
         }},
        {"a picture used twice shares its resource; another is the next number",
         "q 48 0 0 48 10 10 cm /Im1 Do Q q 48 0 0 48 100 10 cm /Im1 Do Q q 96 0 0 48 10 100 cm /Im2 Do Q",
         [](const std::vector<DrawObject*>& objects, DornelDoc& document) {
             EXPECT_EQ(CountOf<BitmapObject>(objects), 3);
             ResourceManager* resources = document.GetResourceManager();
             // Three placements of two pictures leave two resources, numbered in the order the
             // pictures first appear on the page.
             ASSERT_EQ(resources->GetCount(), 2);
             EXPECT_TRUE(resources->GetAt(0)->GetFileName().ToQString().startsWith(QLatin1String("Pdf 1.")));
             EXPECT_TRUE(resources->GetAt(1)->GetFileName().ToQString().startsWith(QLatin1String("Pdf 2.")));
             auto* first = dynamic_cast<BitmapObject*>(objects[0]);
             ASSERT_NE(first, nullptr);
             // 48 points square from (10, 242) points from the top.
             const CRect box = first->GetWorldBBox();
             EXPECT_NEAR(box.left, 10000, 2);
             EXPECT_NEAR(box.top, 242000, 2);
             EXPECT_NEAR(box.Width(), 48000, 2);
             EXPECT_NEAR(box.Height(), 48000, 2);
         }},
        {"upright text is a frame", "BT /F1 12 Tf 50 250 Td (Hello there) Tj ET",
         [](const std::vector<DrawObject*>& objects, DornelDoc&) {
             ASSERT_EQ(objects.size(), 1u);
             auto* frame = dynamic_cast<Frame*>(objects[0]);
             ASSERT_NE(frame, nullptr);
             EXPECT_EQ(StoryText(frame->GetStory(0)), CString(u"Hello there"));
             // Starting at the text, its top above the baseline 50 points
             // down by no more than the font's size.
             EXPECT_NEAR(frame->GetLocalTransform().GetDx(), 50000, 1);
             EXPECT_LT(frame->GetLocalTransform().GetDy(), 50000);
             EXPECT_GT(frame->GetLocalTransform().GetDy(), 50000 - 12000);
         }},
        {"turned text is a frame too", "BT /F1 12 Tf 0 1 -1 0 100 100 Tm (Up) Tj ET",
         [](const std::vector<DrawObject*>& objects, DornelDoc&) {
             ASSERT_EQ(objects.size(), 1u);
             // The matrix is a quarter turn without stretching, which a frame can take.
             EXPECT_NE(dynamic_cast<Frame*>(objects[0]), nullptr);
         }},
        {"sheared and scaled texts are artistic text",
         "BT /F1 12 Tf 1 0 0.5 1 50 100 Tm (Sheared) Tj ET BT /F1 12 Tf 2 0 0 1 50 200 Tm (Wide) Tj ET",
         [](const std::vector<DrawObject*>& objects, DornelDoc&) {
             // The first matrix slants the letters and the second doubles their width alone.
             // Neither is a plain turn, so both become artistic text instead of frames.
             EXPECT_EQ(CountOf<ArtTextObject>(objects), 2);
             EXPECT_EQ(CountOf<Frame>(objects), 0);
         }},
        {"tight, each line of a text object is a frame",
         "BT /F1 10 Tf 50 250 Td (First line) Tj 0 -14 Td (Second line) Tj ET",
         [](const std::vector<DrawObject*>& objects, DornelDoc&) {
             ASSERT_EQ(objects.size(), 2u);
             auto* second = dynamic_cast<Frame*>(objects[1]);
             ASSERT_NE(second, nullptr);
             // Objects come in drawing order, so the second one holds the line set 14 points
             // lower.
             EXPECT_EQ(StoryText(second->GetStory(0)), CString(u"Second line"));
         }},
        {"a triangle clip makes the drawing inside it a clipped drawable",
         "q 50 50 m 250 50 l 150 250 l h W n q 0 0 300 300 re W n 1 0 0 rg 0 0 300 300 re f Q Q",
         [](const std::vector<DrawObject*>& objects, DornelDoc&) {
             // The inner clip covers the whole 300-point page and takes nothing away; what has to
             // survive on the object is the triangle around it.
             ASSERT_EQ(objects.size(), 1u);
             EXPECT_TRUE(objects[0]->HasClipArea());
         }},
        {"a rectangular clip that holds the object leaves it alone",
         "q 0 0 300 300 re W n 1 0 0 rg 20 20 50 50 re f Q",
         [](const std::vector<DrawObject*>& objects, DornelDoc&) {
             ASSERT_EQ(objects.size(), 1u);
             // The square runs from 20 to 70 points on both axes, well inside the clip, so the
             // clip would change nothing and is not kept.
             EXPECT_FALSE(objects[0]->HasClipArea());
         }},
        {"what a clip hides whole is dropped", "q 0 0 50 50 re W n 1 0 0 rg 100 100 50 50 re f Q",
         [](const std::vector<DrawObject*>& objects, DornelDoc&) { EXPECT_TRUE(objects.empty()); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh document and importer for each row, kept alive through the check because the
        // object pointers come from this document.
        Imported imported({{row.content}});
        ASSERT_TRUE(imported.done);
        row.check(PageObjects(imported.document, 0), imported.document);
    }
}

// A font the file carries that the machine lacks is kept in the document's
// font map under its face; one the machine has is not.
TEST(PdfImportPagesTest, AnEmbeddedFontTheMachineLacksGoesWithTheDocument)
{
    QFile program(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly)) << "fonts-dejavu-core is needed";
    const QByteArray font = program.readAll();
    const auto page = [&](const QByteArray& name) {
        // The strings become objects 1 to 7 in this order, and references such as "5 0 R" count on
        // it, so a new object belongs at the end. The five spaces after ET pad the content from 39
        // bytes to its declared length of 44.
        return HandWrittenPdf::Write({
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Resources << /Font << /F1 5 0 R >> >> "
            "/Contents 4 0 R >>",
            "<< /Length 44 >>\nstream\nBT /F1 12 Tf 50 250 Td (Embedded) Tj ET     \nendstream",
            "<< /Type /Font /Subtype /TrueType /BaseFont /" + name +
                " /FirstChar 32 /LastChar 126 /Encoding /WinAnsiEncoding /FontDescriptor 6 0 R >>",
            "<< /Type /FontDescriptor /FontName /" + name +
                " /Flags 32 /FontBBox [-1021 -463 1793 1232] /ItalicAngle 0 /Ascent 928 /Descent -236 "
                "/CapHeight 700 /StemV 80 /FontFile2 7 0 R >>",
            "<< /Length " + QByteArray::number(font.size()) + " >>\nstream\n" + font + "\nendstream",
        });
    };
    // Both rows embed the same DejaVu Sans program, so the font's name alone decides the outcome.
    // The six letters and plus sign are the tag PDF puts before the name of a subset; the face is
    // looked up without them.
    const struct
    {
        const char* name;
        QByteArray font;
        const char16_t* face;
        bool kept;
    } rows[] = {
        {"missing", "ABCDEF+NoSuchFace", u"NoSuchFace", true},
        {"installed", "ABCDEF+DejaVuSans", u"DejaVu Sans", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const QString path = dir.File(QStringLiteral("embedded.pdf"));
        WriteAll(path, page(row.font));
        DornelDoc document;
        OnePage(document);
        PdfImporter importer;
        ASSERT_TRUE(importer.Open(path));
        ASSERT_TRUE(importer.Import(document, nullptr, -1));
        ASSERT_EQ(CountOf<Frame>(PageObjects(document, 0)), 1);
        ASSERT_NE(document.GetFontMap(), nullptr);
        EXPECT_EQ(document.GetFontMap()->IsEmbedded(CString(row.face)), row.kept);
        if (row.kept)
            EXPECT_EQ(document.GetFontMap()->GetEmbeddedData(CString(row.face)), font);
    }
}

// Flowing text keeps the lines of a text object in one frame.
TEST(PdfImportPagesTest, FlowingTextKeepsATextObjectsLinesTogether)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("lines.pdf"));
    WriteAll(path, ContentPdf::Write({{"BT /F1 10 Tf 50 250 Td (First line) Tj 0 -14 Td (Second line) Tj ET"}}));
    DornelDoc document;
    OnePage(document);
    PdfImporter importer;
    // Set before the file is opened. Without it the same content gives two frames, as the row on
    // tight lines above shows.
    importer.SetTextFidelity(true);
    ASSERT_TRUE(importer.Open(path));
    ASSERT_TRUE(importer.Import(document, nullptr, -1));
    const std::vector<DrawObject*> objects = PageObjects(document, 0);
    ASSERT_EQ(objects.size(), 1u);
    auto* frame = dynamic_cast<Frame*>(objects[0]);
    ASSERT_NE(frame, nullptr);
    // The two lines are joined by a newline within one story.
    EXPECT_EQ(StoryText(frame->GetStory(0)), CString(u"First line\nSecond line"));
}

// Cropped to the page, what lies beyond it goes and what crosses its edge
// is clipped there; uncropped, both stay whole.
TEST(PdfImportPagesTest, CroppingKeepsWhatIsOnThePage)
{
    // On a page 300 points wide the red box runs from 250 to 350 and crosses the edge, the blue
    // one starts at 400 and lies outside, and the green one ends at 70 and lies inside.
    const std::vector<ContentPdf::Page> page = {{"1 0 0 rg 250 10 100 50 re f 0 0 1 rg 400 10 50 50 re f "
                                                 "0 1 0 rg 20 20 50 50 re f"}};
    Imported cropped(page, -1, VorelPdfImport::CPdfDocument::ClipToPage);
    ASSERT_TRUE(cropped.done);
    const std::vector<DrawObject*> kept = PageObjects(cropped.document, 0);
    // Blue is dropped and drawing order holds, so the first object is the clipped red box and the
    // second the untouched green one.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[0]->HasClipArea());
    EXPECT_FALSE(kept[1]->HasClipArea());

    Imported whole(page);
    ASSERT_TRUE(whole.done);
    const std::vector<DrawObject*> all = PageObjects(whole.document, 0);
    ASSERT_EQ(all.size(), 3u);
    for (DrawObject* object : all)
        EXPECT_FALSE(object->HasClipArea());
}

// A page Qt's PDF writer drew (its own content stream, compressed, with an
// embedded subset font) imported and drawn against poppler's drawing.
TEST(PdfImportPagesTest, APageQtsWriterDrewDrawsAsPopplerDrawsIt)
{
    Story::QtHarfBuzzFontProvider fonts;
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, (x / 16 + y / 16) % 2 ? qRgb(200, 40, 40) : qRgb(40, 40, 200));
    QByteArray bytes;
    {
        // The block ends the painter, then the writer, then the buffer, so the PDF is complete in
        // bytes before it is written to the file.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // At 72 dots per inch one painter unit is one point, and with the margins set to nothing
        // the drawing starts at the page's corner.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(300, 300), QPageSize::Point));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        painter.setPen(QPen(Qt::darkGreen, 3));
        painter.setBrush(QColor(250, 200, 40));
        painter.drawEllipse(QRectF(20, 20, 120, 80));
        painter.drawImage(QRectF(180, 24, 48, 48), picture);
        painter.setPen(Qt::black);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        painter.drawText(QPointF(30, 200), QStringLiteral("DRAWN BY QT"));
    }
    TempDir dir;
    const QString path = dir.File(QStringLiteral("qt.pdf"));
    WriteAll(path, bytes);
    DornelDoc document;
    OnePage(document);
    PdfImporter importer;
    ASSERT_TRUE(importer.Open(path));
    ASSERT_TRUE(importer.Import(document, nullptr, -1));
    const std::vector<DrawObject*> objects = PageObjects(document, 0);
    EXPECT_EQ(CountOf<BitmapObject>(objects), 1);
    EXPECT_EQ(CountOf<Frame>(objects), 1);
    for (DrawObject* object : objects)
        if (auto* frame = dynamic_cast<Frame*>(object))
            EXPECT_EQ(StoryText(frame->GetStory(0)), CString(u"DRAWN BY QT"));

    const QImage theirs = ImportedPages::Poppler(dir, path, 0);
    ASSERT_FALSE(theirs.isNull());
    const QImage ours = ImportedPages::Drawn(document, 0);
    ASSERT_EQ(ours.size(), theirs.size());
    ImportedPages::Keep(ours, theirs, QStringLiteral("qt"));
    // The shapes and the picture above the text; the text by its line.
    const QRect shapes(0, 0, ours.width(), 140);
    EXPECT_GE(InkedMatchingShare(ours, theirs, shapes), 0.93);
    // Both crops start at row 200, so their band positions count from the same row and can be
    // compared directly.
    const std::vector<Band> expected = DarkBands(theirs.copy(0, 200, theirs.width(), 200));
    const std::vector<Band> found = DarkBands(ours.copy(0, 200, ours.width(), 200));
    // Exactly one band each: more would mean the text was split or something else was drawn there,
    // and the reads of the first element below need at least one.
    ASSERT_EQ(found.size(), 1u);
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_NEAR(found[0].bottom, expected[0].bottom, 2);
    EXPECT_NEAR(found[0].left, expected[0].left, 2);
    EXPECT_NEAR(found[0].right, expected[0].right, 2);
}

// Three pages into a one-page document: each page's objects on its page.
TEST(PdfImportPagesTest, EachPageGoesToItsOwnPage)
{
    // The three pages differ in size and in what they hold, so an object on the wrong page would
    // upset the counts.
    Imported imported({{"1 0 0 rg 10 10 100 100 re f", 200, 200},
                       {"0 1 0 rg 10 10 100 100 re f 0 0 1 rg 150 150 100 50 re f"},
                       {"q 40 0 0 40 10 10 cm /Im1 Do Q", 100, 400}});
    ASSERT_TRUE(imported.done);
    // The document began with one page, so the import has added two.
    ASSERT_EQ(imported.document.GetNumPages(), 3);
    EXPECT_EQ(PageObjects(imported.document, 0).size(), 1u);
    EXPECT_EQ(PageObjects(imported.document, 1).size(), 2u);
    EXPECT_EQ(CountOf<BitmapObject>(PageObjects(imported.document, 2)), 1);
    EXPECT_EQ(imported.importer.GetErrorHandler().GetErrorCount(), 0);

    Imported second({{"1 0 0 rg 10 10 100 100 re f"}, {"q 40 0 0 40 10 10 cm /Im1 Do Q"}}, 1);
    ASSERT_TRUE(second.done);
    // Index 1 is the second page of the file. It lands on the document's existing page and none is
    // added; finding a picture there shows that the red box of the first page was not taken
    // instead.
    ASSERT_EQ(second.document.GetNumPages(), 1);
    EXPECT_EQ(CountOf<BitmapObject>(PageObjects(second.document, 0)), 1);
}

// Each imported page drawn by the program against poppler's own drawing of
// the PDF page, over the pixels either inks.
TEST(PdfImportPagesTest, ImportedPagesDrawAsPopplerDrawsThem)
{
    const std::vector<ContentPdf::Page> pages = {
        {"1 0 0 rg 20 20 120 80 re f 0 0 1 RG 3 w 0.2 0.6 0.2 rg 160 40 m 280 40 l 220 150 l h B "
         "0 0 0 rg 20 200 200 2 re f",
         300, 300},
        {"q 48 0 0 48 24 24 cm /Im1 Do Q q 48 0 0 48 120 24 cm /Im1 Do Q q 48 0 0 24 24 120 cm /Im2 Do Q", 300,
         300},
        {"q 50 50 m 250 50 l 150 250 l h W n 0.9 0.5 0.1 rg 0 0 300 300 re f Q "
         "q 0.5 0.5 -0.5 0.5 150 20 cm 0 0 1 rg 0 0 60 60 re f Q",
         300, 200},
        {"BT /F1 12 Tf 40 250 Td (HELLO THERE) Tj 0 -20 Td (SECOND LINE) Tj ET "
         "BT /F1 18 Tf 40 120 Td (BIG TEXT) Tj ET",
         300, 300},
    };
    // The index in the list above of the first page compared by its text lines. Pages of shapes
    // and pictures have to come before it, and the number must follow when one is added.
    const int firstTextPage = 3;
    // The real faces, as the program sets text with them.
    Story::QtHarfBuzzFontProvider fonts;
    TempDir dir;
    const QString path = dir.File(QStringLiteral("drawn.pdf"));
    WriteAll(path, ContentPdf::Write(pages));
    DornelDoc document;
    OnePage(document);
    PdfImporter importer;
    ASSERT_TRUE(importer.Open(path));
    ASSERT_TRUE(importer.Import(document, nullptr, -1));

    for (int page = 0; page < int(pages.size()); ++page) {
        SCOPED_TRACE(page);
        const QImage theirs = ImportedPages::Poppler(dir, path, page);
        ASSERT_FALSE(theirs.isNull());
        const QImage ours = ImportedPages::Drawn(document, page);
        ASSERT_EQ(ours.size(), theirs.size());
        ImportedPages::Keep(ours, theirs, QStringLiteral("page%1").arg(page));
        if (page >= firstTextPage) {
            // Text by its lines: each where poppler sets it, within 2 pixels
            // at the baseline and both ends.
            const std::vector<Band> expected = DarkBands(theirs), found = DarkBands(ours);
            // The counts must agree before lines are paired by index; a missing or extra line
            // would otherwise compare unrelated bands or read past the end.
            ASSERT_EQ(found.size(), expected.size());
            for (size_t line = 0; line < expected.size(); ++line) {
                SCOPED_TRACE(line);
                // The top is left out: it depends on how each renderer smooths the upper edges of
                // the letters, while the baseline and both ends show where the line was set.
                EXPECT_NEAR(found[line].bottom, expected[line].bottom, 2);
                EXPECT_NEAR(found[line].left, expected[line].left, 2);
                EXPECT_NEAR(found[line].right, expected[line].right, 2);
            }
            continue;
        }
        // What differs are the one-pixel seams where the two smooth edges and
        // resample pictures differently.
        EXPECT_GE(InkedMatchingShare(ours, theirs, ours.rect()), 0.93);
    }
}

