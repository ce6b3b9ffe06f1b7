/*
 * Opens PDFs from bytes in memory with PdfDocument::Open and checks page boxes, rendered pixels
 * and refusals. A refused input gives a null document and a message in the error string, while a
 * page that does not exist gives an empty box or a null image. Pages are numbered from 1, and the
 * last argument of RenderPage limits the number of pixels in the image. Truncated and bit-flipped
 * inputs are derived from one sound file, and one further input is read from the regression
 * directory.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <random>

#include "platform/pdfimport/PdfDocument.h"
#include "support/PdfFiles.h"

namespace {

// Pages of 200 x 100 points, the left half red, then a square page.
QByteArray TwoPages()
{
    return PdfFiles::Write({{{200, 100}, {0, 0, 100, 100}, Qt::red}, {{50, 50}, {0, 0, 50, 50}, Qt::blue}});
}

// For input that should open. A failure is recorded with its message but null is still returned,
// so callers assert on the result before using it.
std::unique_ptr<PdfDocument> Open(const QByteArray& bytes)
{
    QString error;
    std::unique_ptr<PdfDocument> document = PdfDocument::Open(bytes, error);
    EXPECT_NE(document, nullptr) << error.toStdString();
    return document;
}

TEST(PdfDocumentTest, PagesHaveTheirBoxesAndDraw)
{
    const std::unique_ptr<PdfDocument> document = Open(TwoPages());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetPageCount(), 2);
    EXPECT_EQ(document->GetPageBox(1).size(), QSizeF(200, 100));
    EXPECT_EQ(document->GetPageBox(2).size(), QSizeF(50, 50));
    for (int outside : {0, 3, -1})
        EXPECT_TRUE(document->GetPageBox(outside).isEmpty()) << outside;

    // At 72 dpi a point is one pixel, so the page is 200 x 100. Pixel (50, 50) lies in the red
    // half and (150, 50) on bare paper, which must be white.
    const QImage page = document->RenderPage(1, 72, 1 << 20);
    ASSERT_EQ(page.size(), QSize(200, 100));
    EXPECT_EQ(page.pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(150, 50), qRgb(255, 255, 255));
    // Twice 72 dpi doubles the sides: 50 points become 100 pixels.
    const QImage second = document->RenderPage(2, 144, 1 << 20);
    ASSERT_EQ(second.size(), QSize(100, 100));
    EXPECT_EQ(second.pixel(50, 50), qRgb(0, 0, 255));
    EXPECT_TRUE(document->RenderPage(3, 72, 1 << 20).isNull());
}

TEST(PdfDocumentTest, RenderingStaysWithinThePixelBound)
{
    const std::unique_ptr<PdfDocument> document = Open(TwoPages());
    ASSERT_NE(document, nullptr);
    // 200 x 100 points at 7200 dpi would be 200 million pixels.
    const QImage page = document->RenderPage(1, 7200, 20000);
    ASSERT_FALSE(page.isNull());
    // Widening to qint64 keeps the product from overflowing int if the bound were missed by far.
    EXPECT_LE(qint64(page.width()) * page.height(), 20000);
    // The resolution is lowered for both sides alike. The tolerance leaves room for rounding: 199
    // x 99 would give about 2.01.
    EXPECT_NEAR(double(page.width()) / page.height(), 2.0, 0.05);
    EXPECT_TRUE(document->RenderPage(1, 0, 20000).isNull());
}

TEST(PdfDocumentTest, DamagedInputIsRefusedWithAReason)
{
    const QByteArray file = TwoPages();
    for (const QByteArray& bad : {QByteArray(), QByteArray("not a pdf"), QByteArray("%PDF-1.4\n%%EOF\n")}) {
        QString error;
        EXPECT_EQ(PdfDocument::Open(bad, error), nullptr) << bad.constData();
        EXPECT_FALSE(error.isEmpty());
    }
    // Every truncation.
    for (qsizetype length = 0; length < file.size(); length += 1) {
        QString error;
        const QByteArray cut = file.left(length);
        // A cut that still ends in the end marker may be a complete file, for instance one that
        // lost just a final newline, so no refusal is expected of it.
        if (cut.endsWith("%%EOF") || cut.endsWith("%%EOF\n"))
            continue;
        EXPECT_EQ(PdfDocument::Open(cut, error), nullptr) << "cut at " << length;
        EXPECT_FALSE(error.isEmpty()) << "cut at " << length;
    }
    // Flipped bytes are refused or read and drawn within the bound.
    std::mt19937 random(7);
    // The fixed seed makes the 60 rounds repeat the same damage on each run.
    for (int round = 0; round < 60; ++round) {
        QByteArray bytes = file;
        for (int i = 0; i < 3; ++i)
            bytes[qsizetype(random() % bytes.size())] ^= char(1 << (random() % 8));
        QString error;
        if (const std::unique_ptr<PdfDocument> document = PdfDocument::Open(bytes, error)) {
            // The page count is read from damaged bytes and may be huge, so at most three pages
            // are drawn. A null image measures 0 x 0 and passes the bound.
            for (int page = 1; page <= std::min(document->GetPageCount(), 3); ++page) {
                const QImage image = document->RenderPage(page, 36, 1 << 16);
                EXPECT_LE(qint64(image.width()) * image.height(), 1 << 16);
            }
        } else {
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

} // namespace

// Objects whose lengths refer to one another, in a file whose cross
// references poppler has to rebuild: each fetch refetches the others.
TEST(PdfDocumentTest, AFileWhoseRepairRereadsItselfEndsWithoutAPage)
{
    QFile file(QStringLiteral(TESSARY_FUZZ_REGRESSIONS_DIR "/pdf_page/cross-references-refetched-without-end.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString error;
    const std::unique_ptr<PdfDocument> document = PdfDocument::Open(file.readAll(), error);
    // Opening succeeds for this file; it is fetching the page that must come to an end, with an
    // empty box and no image.
    ASSERT_NE(document, nullptr) << error.toStdString();
    EXPECT_TRUE(document->GetPageBox(1).isEmpty());
    EXPECT_TRUE(document->RenderPage(1, 72, 1 << 14).isNull());

    // A sound file read in full, page after page, stays within its reading.
    std::vector<PdfFiles::Page> pages(400, {{60, 40}, {0, 0, 30, 40}, Qt::green});
    // The last page alone is blue, so the pixel read at the end proves that page 400 itself was
    // drawn and not an earlier one.
    pages.back().colour = Qt::blue;
    const std::unique_ptr<PdfDocument> sound = Open(PdfFiles::Write(pages));
    ASSERT_NE(sound, nullptr);
    for (int page = 1; page <= 400; ++page)
        ASSERT_EQ(sound->GetPageBox(page).size(), QSizeF(60, 40)) << page;
    const QImage last = sound->RenderPage(400, 72, 1 << 14);
    ASSERT_FALSE(last.isNull());
    EXPECT_EQ(last.pixel(10, 20), qRgb(0, 0, 255));
}
