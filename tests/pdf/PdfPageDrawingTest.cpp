// The pages of a published file as pdftoppm draws them: the Printable
// layers, hidden or shown, without those a slide excludes, and the layers
// that are not Printable left out.
#include <gtest/gtest.h>

#include <QImage>

#include <podofo/podofo.h>

#include "PdfTools.h"
#include "document/print/PDFPageSettings.h"
#include "document/print/PublishPDFPageSettings.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "pdf/PublishPDF.h"
#include "pdf/PublishPDFSettings.h"
#include "print/PrintTestSupport.h"
#include "support/TempDir.h"

namespace {

constexpr int kWidth = 288000;  // 4 inches
constexpr int kHeight = 216000; // 3 inches

// A page of three layers, each with its square in its own colour and
// column: a shown one, a hidden Printable one, and a shown one that is
// not Printable.
struct LayeredPage : PagedDocument
{
    LayeredPage() : PagedDocument(1, kWidth, kHeight)
    {
        Spread* spread = doc.GetSpread(0);
        while (spread->GetLayerCount() < 3)
            spread->AppendChild(new Layer(spread->GetPageCount()));
        const DWORD colours[] = {0x0000FF, 0x00FF00, 0xFF0000};
        Layer* layer = spread->GetNextLayer();
        for (int i = 0; i < 3; ++i, layer = spread->GetNextLayer(layer)) {
            auto* info = new LayerInfo;
            info->SetVisible(i != 1);
            info->SetPrintable(i != 2);
            layer->SetInfo(info);
            auto* square = new PolyCurveObject;
            square->SetCurve(ShapeTest::Curves({ShapeTest::Square(36000 + i * 72000, 72000, 72000)}));
            ShapeTest::SetSolidBrush(*square, colours[i]);
            ShapeTest::SetNoLine(*square);
            layer->AddObject(square, true);
        }
    }
};


// The colour at the middle of square i.
QRgb SquareColour(const QImage& page, int i)
{
    return page.pixel(36 + i * 72 + 36, 72 + 36);
}

} // namespace

TEST(PdfPageDrawing, PrintableLayersAreDrawnHiddenOrNotAndASlidesExcludedLayerIsNot)
{
    TempDir dir;
    const struct
    {
        const char* name;
        bool slideshow;
        std::vector<int> excluded;
        QRgb first, second, third;
    } cases[] = {
        {"all layers", false, {}, qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 255)},
        {"first excluded", true, {0}, qRgb(255, 255, 255), qRgb(0, 255, 0), qRgb(255, 255, 255)},
        {"hidden one excluded", true, {1}, qRgb(255, 0, 0), qRgb(255, 255, 255), qRgb(255, 255, 255)},
    };
    for (const auto& c : cases) {
        LayeredPage page;
        page.doc.GetPDFPageSettings()->Reset(1);
        page.doc.GetPDFPageSettings()->GetAt(0)->m_ExcludedLayers = c.excluded;
        PublishPDFSettings settings;
        settings.m_bSlideshow = c.slideshow;
        const QString pdf = dir.File(QStringLiteral("layers.pdf"));
        PublishPDF publish(&page.doc, settings);
        ASSERT_TRUE(publish.BeginDocument(CString(pdf)));
        ASSERT_TRUE(publish.WritePages());
        ASSERT_TRUE(publish.EndDocument());
        EXPECT_TRUE(QpdfChecks(pdf));
        EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Page size")), QStringLiteral("288 x 216 pts")) << c.name;
        const QImage image = RenderedPage(pdf, dir.File(QStringLiteral("layers")));
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(SquareColour(image, 0), c.first) << c.name;
        EXPECT_EQ(SquareColour(image, 1), c.second) << c.name;
        EXPECT_EQ(SquareColour(image, 2), c.third) << c.name;
    }
}

namespace {

// Pixels of the page dark enough to be a printer's mark (the page's own
// squares are pure red and green, the rest white).
int DarkPixels(const QImage& page)
{
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            dark += qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90 ? 1 : 0;
        }
    return dark;
}

} // namespace

// With bleed and marks asked for, the page grows by their margins, the
// marks are drawn around the design and the trim and bleed boxes say where
// it is, in RGB and in PDF/X alike; without them the page is the design and
// nothing dark is on it.
TEST(PdfPageDrawing, PrinterMarksAreDrawnAroundTheDesignWhenAskedFor)
{
    TempDir dir;
    for (const int compatibility : {PublishPDFSettings::Pdf14, PublishPDFSettings::PdfX1a})
        for (const bool marks : {false, true}) {
            LayeredPage page;
            PublishPDFSettings settings;
            settings.m_nCompatibility = compatibility;
            settings.m_bBleedOn = marks;
            settings.m_nBleed = 9000;
            settings.m_nCropMarks = marks ? 1 : 0;
            settings.m_bRegMarks = marks;
            const QString pdf = dir.File(QStringLiteral("marks.pdf"));
            PublishPDF publish(&page.doc, settings);
            ASSERT_TRUE(publish.BeginDocument(CString(pdf)));
            ASSERT_TRUE(publish.WritePages());
            ASSERT_TRUE(publish.EndDocument());
            EXPECT_TRUE(QpdfChecks(pdf));
            const QImage image = RenderedPage(pdf, dir.File(QStringLiteral("marks")));
            ASSERT_FALSE(image.isNull());
            const QString trace = QStringLiteral("compatibility %1, marks %2").arg(compatibility).arg(marks);
            PoDoFo::PdfMemDocument document;
            document.Load(pdf.toLocal8Bit().constData());
            const PoDoFo::PdfDictionary& sheet = document.GetPage(0)->GetObject()->GetDictionary();
            const auto size = [&](const char* key) {
                const PoDoFo::PdfArray& box = sheet.GetKey(PoDoFo::PdfName(key))->GetArray();
                return QSizeF(box[2].GetReal() - box[0].GetReal(), box[3].GetReal() - box[1].GetReal());
            };
            if (marks) {
                EXPECT_GT(image.width(), 288 + 18) << trace.toStdString();
                EXPECT_GT(image.height(), 216 + 18) << trace.toStdString();
                EXPECT_GT(DarkPixels(image), 20) << trace.toStdString();
                // Trimmed to the design, bleeding 9 points past it.
                EXPECT_EQ(size("TrimBox"), QSizeF(288, 216)) << trace.toStdString();
                EXPECT_EQ(size("BleedBox"), QSizeF(288 + 18, 216 + 18)) << trace.toStdString();
            } else {
                EXPECT_EQ(image.size(), QSize(288, 216)) << trace.toStdString();
                EXPECT_EQ(DarkPixels(image), 0) << trace.toStdString();
                EXPECT_EQ(size("TrimBox"), QSizeF(288, 216)) << trace.toStdString();
                EXPECT_EQ(size("BleedBox"), QSizeF(288, 216)) << trace.toStdString();
            }
        }
}
