// The pages of a published file as pdftoppm draws them: the Printable
// layers, hidden or shown, without those a slide excludes, and the layers
// that are not Printable left out.
#include <gtest/gtest.h>

#include <QImage>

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

// The page drawn by pdftoppm at 72 dots per inch.
QImage Rendered(const QString& pdf, const QString& prefix)
{
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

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
        const QImage image = Rendered(pdf, dir.File(QStringLiteral("layers")));
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(SquareColour(image, 0), c.first) << c.name;
        EXPECT_EQ(SquareColour(image, 1), c.second) << c.name;
        EXPECT_EQ(SquareColour(image, 2), c.third) << c.name;
    }
}
