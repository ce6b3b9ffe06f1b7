// Publishing for a print service: the edge check's findings and their
// warnings, and the pages written as JPEG pictures at the profile's
// resolution.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "PdfTools.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DPolyCurve.h"
#include "document/DornelDoc.h"
#include "pdf/PublishBrevantPrint.h"
#include "pdf/PublishPDFSettings.h"
#include "platform/common/ResourceStrings.h"
#include "support/TempDir.h"
#include "support/document/TextSiteDocument.h"

namespace {

using Problems = PublishBrevantPrint::EdgeProblems;

// Pixels: with a bleed of 15 on each side, the trim edges of this 200 pixel square lie at 15 and
// 185.
constexpr int kSide = 200;
constexpr int kBleed = 15;

// A white picture with ink over the rectangle.
QImage Inked(const QRect& ink)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The null rectangle of the "white" row fills nothing, so that picture stays blank.
    painter.fillRect(ink, Qt::black);
    return image;
}

} // namespace

TEST(PublishBrevantPrint, TheInkBoxAgainstTheBleedAndTrimEdges)
{
    struct Row
    {
        const char* what;
        QRect ink;
        bool bleedLeft, bleedRight, bleedTop, bleedBottom, cropLeft, cropRight, cropTop, cropBottom;
    };
    // Ink that ends inside the bleed strip is a bleed problem: starting at 10 it passes the trim
    // at 15 but leaves white at the edge. Ink that stops a little inside the trim is a crop
    // problem, as at 20 or 25, while at 40 it is far enough in to be meant. A gap of one pixel is
    // tolerated and one of 8 is not. The rows do not pin the exact limits between these values.
    const Row rows[] = {
        {"fills the bleed", QRect(0, 0, kSide, kSide), false, false, false, false, false, false, false, false},
        {"white", QRect(), false, false, false, false, false, false, false, false},
        {"short of the left bleed", QRect(10, 0, kSide - 10, kSide), true, false, false, false, false, false, false,
         false},
        {"just inside the left trim", QRect(20, 0, kSide - 20, kSide), false, false, false, false, true, false, false,
         false},
        {"well inside", QRect(40, 40, 120, 120), false, false, false, false, false, false, false, false},
        {"short of the bottom and right bleed", QRect(0, 0, kSide - 8, kSide - 8), false, true, false, true, false,
         false, false, false},
        {"near the top trim", QRect(0, 25, kSide, kSide - 25), false, false, false, false, false, false, true, false},
        {"one pixel from the edge", QRect(1, 0, kSide - 1, kSide), false, false, false, false, false, false, false,
         false},
    };
    for (const Row& row : rows) {
        const Problems found = PublishBrevantPrint::CheckEdges(Inked(row.ink), kBleed);
        // All eight flags are compared for every row, so a row also fails when a side it does not
        // name is reported.
        EXPECT_EQ(found.bleedLeft, row.bleedLeft) << row.what;
        EXPECT_EQ(found.bleedRight, row.bleedRight) << row.what;
        EXPECT_EQ(found.bleedTop, row.bleedTop) << row.what;
        EXPECT_EQ(found.bleedBottom, row.bleedBottom) << row.what;
        EXPECT_EQ(found.cropLeft, row.cropLeft) << row.what;
        EXPECT_EQ(found.cropRight, row.cropRight) << row.what;
        EXPECT_EQ(found.cropTop, row.cropTop) << row.what;
        EXPECT_EQ(found.cropBottom, row.cropBottom) << row.what;
    }
}

TEST(PublishBrevantPrint, WarningsComeInTheReportsOrderWithAPageHeadingAfterTheFirst)
{
    // Flags not set here must start out false, which the empty result for a default Problems at
    // the end relies on too.
    Problems problems;
    problems.bleedLeft = true;
    problems.bleedBottom = true;
    problems.cropTop = true;
    const auto text = [](UINT id) { return LoadResString(id); };
    // Three flags give five texts, bleed before crop, so the list is not simply one line per flag.
    // The order is part of the check because whole vectors are compared.
    EXPECT_EQ(PublishBrevantPrint::EdgeWarnings(1, problems),
              (std::vector<CString>{text(1329), text(1328), text(1327), text(1864), text(1860)}));
    const std::vector<CString> second = PublishBrevantPrint::EdgeWarnings(2, problems);
    // The same five texts with the page heading in front. Page 1 gets no heading.
    ASSERT_EQ(second.size(), 6u);
    EXPECT_EQ(second.front(), CString(u"Potential errors for page 2.\r\n"));
    EXPECT_TRUE(text(1327).ToQString().contains(QStringLiteral("Click \"Tell Me More\" for further information.")));
    // A page without problems must not add even its heading, or a flawless document would end up
    // with warnings.
    EXPECT_TRUE(PublishBrevantPrint::EdgeWarnings(3, Problems()).empty());
}

TEST(PublishBrevantPrint, ImagesOnlyWritesAJpegForEachPageAtTheResolutionAndNoPdf)
{
    TempDir dir;
    DornelDoc document;
    BuildTextSiteDocument(document, QStringLiteral("printword"));
    PublishPDFSettings settings;
    settings.m_bImagesOnly = true;
    // At 72 dpi a pixel is one point, so the picture's width can be compared with the page's width
    // in points.
    settings.m_nOutputResolution = 72;
    // No file of this name is written in this mode, but its folder and base name decide where the
    // pictures go.
    const QString chosen = dir.File(QStringLiteral("job.pdf"));
    PublishBrevantPrint publish(&document, settings);
    ASSERT_TRUE(publish.BeginDocument(CString(chosen)));
    EXPECT_TRUE(publish.WritePages());
    ASSERT_TRUE(publish.EndDocument());
    EXPECT_FALSE(QFile::exists(chosen));
    // Stops the test here on a wrong count, since the loop below indexes the list by page.
    ASSERT_EQ(publish.GetPageImages().size(), qsizetype(document.GetPageCount()));
    for (int page = 1; page <= document.GetPageCount(); ++page) {
        // Page numbers start at 1 and are padded to four digits after a capital letter O, so page
        // 1 is jobO0001.jpg, found at index 0 of the list.
        const QString path = dir.File(QStringLiteral("jobO%1.jpg").arg(page, 4, 10, QLatin1Char('0')));
        EXPECT_EQ(publish.GetPageImages()[page - 1], path);
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray("jpeg")) << path.toStdString();
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        // QImage keeps whole dots per metre: 72 dpi is 2834.6, held as 2835, which converts back
        // to 72.009. Hence the rounding.
        EXPECT_EQ(qRound(image.dotsPerMeterX() * 0.0254), 72) << "the file carries its resolution";
        // 72 dpi over a page of 1/72000 inch units: one pixel per point.
        EXPECT_NEAR(image.width(), 612, 1);
    }
    EXPECT_TRUE(publish.GetWarnings().empty()) << "no bleed, no edge check";
    // Nothing in this test sets the flag; it is read from the caller's own settings object once
    // publishing is over.
    EXPECT_TRUE(settings.m_bPrintService);
}

TEST(PublishBrevantPrint, APdfForThePrintServiceIsWrittenAsUsual)
{
    TempDir dir;
    DornelDoc document;
    BuildTextSiteDocument(document, QStringLiteral("printword"));
    // Images-only is left at its default here, so the same three calls must produce the PDF at the
    // chosen path, with one page for each page of the document.
    PublishPDFSettings settings;
    const QString path = dir.File(QStringLiteral("job.pdf"));
    PublishBrevantPrint publish(&document, settings);
    ASSERT_TRUE(publish.BeginDocument(CString(path)));
    EXPECT_TRUE(publish.WritePages());
    ASSERT_TRUE(publish.EndDocument());
    EXPECT_TRUE(QpdfChecks(path));
    EXPECT_EQ(PdfInfoField(path, QStringLiteral("Pages")), QString::number(document.GetPageCount()));
}


namespace {

// A black box across the page's middle from the left offset (negative:
// into the bleed).
void AddBox(DornelDoc& document, int page, LONG left)
{
    // Coordinates are in 1/72000 inch with 0 at the left trim edge. The right side at 400000 stays
    // well short of the 612000 page width, so only the left side can come near an edge.
    auto* box = new PolyCurveObject;
    V2DCurve curve;
    curve.StartCurve(POINT{left, 300000});
    curve.AddLine(POINT{400000, 300000});
    curve.AddLine(POINT{400000, 400000});
    curve.AddLine(POINT{left, 400000});
    curve.AddClose();
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    box->SetCurve(curves);
    const VorelGDI::CFillSolid fill(0x000000);
    box->SetBrushFill(&fill);
    // The page is a zero-based spread index, so passing 1 puts the box on what the warnings call
    // page 2.
    document.GetSpread(page)->GetNextLayer()->AddObject(box, true);
}

} // namespace

TEST(PublishBrevantPrint, ABackgroundShortOfTheBleedIsReportedForItsPageOnlyWithBleedOn)
{
    // 3 / 25.4 * 72000 = 8503.9, rounded up.
    constexpr int kThreeMillimetres = 8504;
    // Both passes build the same document and set the same bleed amount, so only the switch can
    // explain a difference: with it off the amount must be ignored.
    for (const bool bleed : {false, true}) {
        TempDir dir;
        DornelDoc document;
        BuildTextSiteDocument(document, QStringLiteral("printword"));
        // 1 mm past the second page's left trim edge, into a 3 mm bleed.
        AddBox(document, 1, -2835);
        PublishPDFSettings settings;
        settings.m_bImagesOnly = true;
        // A pixel is 2000 units at 36 dpi. The bleed is then about 4.3 pixels wide and the box
        // covers 1.4 of them, leaving a gap of nearly 3, wide enough to be reported.
        settings.m_nOutputResolution = 36;
        settings.m_bBleedOn = bleed;
        settings.m_nBleed = kThreeMillimetres;
        PublishBrevantPrint publish(&document, settings);
        ASSERT_TRUE(publish.BeginDocument(CString(dir.File(QStringLiteral("job.pdf")))));
        publish.WritePages();
        ASSERT_TRUE(publish.EndDocument());
        // Warnings gather over the whole run. Page 1 has to contribute nothing, as the list must
        // open with the heading for page 2.
        const std::vector<CString> expected =
            bleed ? std::vector<CString>{CString(u"Potential errors for page 2.\r\n"), LoadResString(1329),
                                         LoadResString(1327)}
                  : std::vector<CString>{};
        EXPECT_EQ(publish.GetWarnings(), expected) << (bleed ? "bleed on" : "bleed off");
    }
}

// The page pictures carry the marks the print information asks for, in
// the margin around the design.
TEST(PublishBrevantPrint, PagePicturesCarryThePrintersMarksAroundTheDesign)
{
    TempDir dir;
    DornelDoc document;
    BuildTextSiteDocument(document, QStringLiteral("markword"));
    PublishPDFSettings settings;
    settings.m_bImagesOnly = true;
    settings.m_nOutputResolution = 72;
    settings.m_bBleedOn = true;
    // 9000 units are 9 points, and so 9 pixels at this resolution.
    settings.m_nBleed = 9000;
    settings.m_nCropMarks = 1;
    settings.m_bRegMarks = true;
    PublishBrevantPrint publish(&document, settings);
    ASSERT_TRUE(publish.BeginDocument(CString(dir.File(QStringLiteral("marked.pdf")))));
    EXPECT_TRUE(publish.WritePages());
    ASSERT_TRUE(publish.EndDocument());
    ASSERT_FALSE(publish.GetPageImages().isEmpty());
    const QImage image(publish.GetPageImages().front());
    ASSERT_FALSE(image.isNull());
    // The picture must be wider than the design and both bleeds together, or there would be no
    // margin to search below.
    ASSERT_GT(image.width(), 612 + 18);
    // The margin left of the bleed holds nothing of the design.
    const int margin = (image.width() - 612) / 2 - 9;
    int dark = 0;
    // Scans the strip outside the bleed over the full height. If the picture were 660 wide, the
    // margin would be (660 - 612) / 2 - 9 = 15 and columns 0 to 13 would be read; the last column
    // is skipped so that ink blurred across the bleed's edge does not count.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < margin - 1; ++x)
            dark += qGray(image.pixel(x, y)) < 90 ? 1 : 0;
    // This shows that marks are present, not which kind they are or where they sit.
    EXPECT_GT(dark, 5);
}
