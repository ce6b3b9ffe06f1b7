/*
 * Drives the PDF import from opening a file to resizing a document's pages, using small PDFs
 * written to a temporary folder. An importer has to open a file before it can count or set up
 * pages; the outcome is read from return values, from the messages a ShownMessages catches and
 * from the document's pages. The error handler is also fed errors by hand, as its records decide
 * the warning text. Boxes are in points and page rectangles in thousandths of a point, so 100
 * becomes 100000. The refusals also check that the document keeps its pages.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "ShownMessages.h"
#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "import/PdfImporter.h"
#include "import/PdfPageImport.h"
#include "model/Page.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/settings/PageSize.h"
#include "model/settings/PageSizes.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "support/HandWrittenPdf.h"
#include "support/PdfFiles.h"
#include "support/TempDir.h"
#include "support/ThroughQpdf.h"

using VorelPdfImport::CErrorHandler;


// A failed Open shows nothing by itself here: it returns false, leaves the page count at 0 and
// keeps the reason, which ShowFailure then puts into one warning.
TEST(PdfImporterTest, AFileThatDoesNotOpenSaysWhy)
{
    TempDir dir;
    // The first half of this file still begins like a PDF but has lost the cross-reference table
    // and trailer, which normally stand at the end. That is why the cut file is called truncated
    // and not a wrong format.
    const QByteArray good = PdfFiles::Write({{{200, 100}, {0, 0, 100, 100}, Qt::red}});
    const struct
    {
        const char* name;
        QByteArray bytes;
        // Begins with a line break because the common text before it ends with one too, which
        // leaves a blank line between the path and the reason.
        const char* reason;
    } rows[] = {
        {"cut.pdf", good.left(good.size() / 2), "\nIt seems to be truncated"},
        // A PDF without pages is refused at once: nothing of the document changes.
        {"empty.pdf", HandWrittenPdf::WithPages({}), "\nIt is not in valid PDF format."},
        {"text.pdf", QByteArray("plain text"), "\nIt is not in valid PDF format."},
        {"missing.pdf", QByteArray(), "\nAn I/O error occurred."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.File(QString::fromLatin1(row.name));
        // The row without bytes writes nothing, so its path names a file that isn't there and Open
        // meets an I/O error instead of a format error.
        if (!row.bytes.isEmpty())
            WriteAll(path, row.bytes);
        PdfImporter importer;
        EXPECT_FALSE(importer.Open(path));
        EXPECT_EQ(importer.GetPageCount(), 0);
        // Made just before ShowFailure, so the single message counted below is the one ShowFailure
        // gives.
        ShownMessages messages;
        importer.ShowFailure();
        // An ASSERT, because the lines below read element 0, which doesn't exist when nothing was
        // shown.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text.ToQString(),
                  QStringLiteral("Unable to import PDF document:\n\n%1\n").arg(path) + QLatin1String(row.reason));
        EXPECT_EQ(messages.shown[0].type, UINT(MB_OK | MB_ICONWARNING));
    }
}

TEST(PdfImporterTest, AnOpenFileGivesItsPagesAndStartsWithoutWarnings)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("two.pdf"));
    WriteAll(path, PdfFiles::Write({{{200, 100}, {0, 0, 100, 100}, Qt::red}, {{50, 50}, {0, 0, 50, 50}, Qt::blue}}));
    PdfImporter importer;
    ASSERT_TRUE(importer.Open(path));
    EXPECT_EQ(importer.GetPageCount(), 2);
    EXPECT_FALSE(importer.IsLocked());
    // Just a lower bound, so the test doesn't depend on the exact PDF version its sample is
    // written in.
    EXPECT_GT(importer.GetErrorHandler().GetVersion(), 1.0);
    ShownMessages messages;
    importer.ShowWarnings();
    EXPECT_TRUE(messages.shown.empty());
}

// The handler works without a file here. SetCurrentPage says which page the following OnError
// calls belong to, counted from 0, and -1 means no page.
TEST(PdfImporterTest, ErrorsCountPerPageAndRepairsCountForNothing)
{
    PdfImportErrorHandler errors;
    errors.Reset(QStringLiteral("a.pdf"));
    // A repair sets its bit, so HasError finds it, but it leaves the count at 0.
    errors.OnError(CErrorHandler::Repaired);
    EXPECT_EQ(errors.GetErrorCount(), 0);
    EXPECT_TRUE(errors.HasError(CErrorHandler::Repaired));
    // Outside a page nothing is affected.
    errors.OnError(CErrorHandler::UndecodedText);
    // Page 3 comes before page 1, so the first affected page has to be the lowest number and not
    // the one met first.
    errors.SetCurrentPage(3);
    errors.OnError(CErrorHandler::UndecodedImage);
    errors.OnError(CErrorHandler::UndecodedImage);
    errors.SetCurrentPage(1);
    errors.OnError(CErrorHandler::Transparency);
    errors.SetCurrentPage(-1);
    // Four errors: one outside a page, two on page 3 and one on page 1. The two on page 3 make one
    // affected page, so the page count is 2.
    EXPECT_EQ(errors.GetErrorCount(), 4);
    EXPECT_EQ(errors.GetAffectedPageCount(), 2);
    EXPECT_EQ(errors.GetFirstAffectedPage(), 1);
    // A reset takes the new name and drops the bits and the pages. With no page affected the first
    // one reads INT_MAX, which lies above every real page number.
    errors.Reset(QStringLiteral("b.pdf"));
    EXPECT_EQ(errors.GetErrorBits(), 0u);
    EXPECT_EQ(errors.GetFirstAffectedPage(), INT_MAX);
    EXPECT_EQ(errors.GetFileName(), QStringLiteral("b.pdf"));
}

TEST(PdfImporterTest, WarningsSumUpWhatWasNotUnderstood)
{
    // The name comes from the program's own placeholder, so the expected texts follow the product
    // name instead of repeating it.
    const CString product = ReplaceVersionPlaceholders(CString(u"%=ProductName%"));
    const QString name = product.ToQString();
    const struct
    {
        const char* name;
        std::vector<std::pair<int, int>> errors; // page, type
        // The row at 1.3 expects no advice to re-output as PDF1.3 or earlier; the row at 1.5 does.
        double version;
        // Empty when there is nothing to warn of, as with repairs alone.
        QString text;
    } rows[] = {
        {"repairs only", {{0, CErrorHandler::Repaired}}, 1.4, QString()},
        {"a newer version alone",
         {{-1, CErrorHandler::NewerVersion}},
         1.3,
         QStringLiteral("File:\n\nf.pdf\n\nuses a newer version of PDF than %1 reads.").arg(name) +
             QStringLiteral("\nThe document was imported successfully, but may not look as intended.")},
        {"images on two pages",
         {{1, CErrorHandler::UndecodedImage}, {2, CErrorHandler::UndecodedImage}, {2, CErrorHandler::JBig2Image}},
         1.5,
         QStringLiteral("%1 found features it didn't understand in file:\n\nf.pdf\n"
                        "\n2 pages were affected, starting at page 2."
                        "\n%1 was unable to decode all of the images."
                        "\nSome images use the JBig2 format, which %1 does not support, so those images could not be decoded."
                        "\n\nThe document was imported successfully, but may not look as intended."
                        " You may get better results if you can arrange for the PDF to be re-output as PDF1.3 or earlier, "
                        "or PDF/X-1a.")
             .arg(name)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PdfImporter importer;
        PdfImportErrorHandler& errors = importer.GetErrorHandler();
        // Reset comes before the errors because it clears those recorded so far. Its name is the
        // one the text shows.
        errors.Reset(QStringLiteral("f.pdf"));
        errors.SetVersion(row.version);
        // In the images row, pages 1 and 2 count from 0, so the text says 2 pages starting at page
        // 2. The second error on page 2 adds a line of text but no page.
        for (const auto& [page, type] : row.errors) {
            errors.SetCurrentPage(page);
            errors.OnError(type);
        }
        EXPECT_EQ(importer.GetWarningsText(), row.text);
    }
}

namespace {

// A document of that many pages of the model's default size.
void FillPages(DornelDoc& document, int pages)
{
    // The model is replaced first, so pages from an earlier one don't count.
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    // How many pages the default spreads bring isn't assumed: pages are added or removed until the
    // number fits, so at most one of the two loops does anything.
    while (document.GetNumPages() < pages)
        document.GetDocModel()->InsertPage(-1, nullptr, nullptr);
    while (document.GetNumPages() > pages)
        document.GetDocModel()->DeletePage(document.GetNumPages() - 1, nullptr).DeleteContents();
}

} // namespace

// Three PDF pages into five leave three, each sized to its trim box turned by
// its rotation; the document takes the largest size and bleed.
TEST(PdfImporterTest, PagesFollowTheTrimBoxes)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("three.pdf"));
    // The first trim box is 210.5 - 10 by 110 - 10, so 200.5 by 100 points, and the half point
    // must survive. The second is 100 by 300 and its rotation makes it 300 by 100. The third page
    // has no trim box and falls back to its media box of 150 by 250.
    WriteAll(path, HandWrittenPdf::WithPages({
                       "/MediaBox [0 0 300 200] /TrimBox [10 10 210.5 110] /BleedBox [10 10 210.5 110]",
                       "/MediaBox [0 0 400 400] /TrimBox [20 20 120 320] /BleedBox [11 20 120 320] /Rotate 90",
                       "/MediaBox [0 0 150 250]",
                   }));
    PdfImporter importer;
    ASSERT_TRUE(importer.Open(path));
    DornelDoc document;
    // More pages than the PDF has, so setting up has to remove two.
    FillPages(document, 5);
    ASSERT_EQ(document.GetNumPages(), 5);

    // With -1 all the PDF's pages are taken; a number from 0 takes that page alone, as further
    // down.
    ASSERT_TRUE(importer.SetUpPages(document, -1));
    ASSERT_EQ(document.GetNumPages(), 3);
    const QSize expected[] = {{200500, 100000}, {300000, 100000}, {150000, 250000}};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        const CRect rect = document.GetDocModel()->GetPage(page, false)->GetRect();
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 0);
        EXPECT_EQ(rect.Width(), expected[page].width());
        EXPECT_EQ(rect.Height(), expected[page].height());
    }
    // The largest is 300 by 250 points, wider than high: landscape, no
    // standard size of that shape.
    const PageSize& size = document.GetDocModel()->GetPageSizeObject();
    // The width of 300 and the height of 250 come from different pages. The size object holds the
    // short side as its width and the orientation apart from it, so 300 by 250 reads as 250 by 300
    // with portrait off.
    EXPECT_EQ(size.GetWidth(), 250000);
    EXPECT_EQ(size.GetHeight(), 300000);
    EXPECT_FALSE(document.GetDocModel()->IsPortrait());
    // The second page's bleed box starts at 11 and its trim box at 20, which gives 9 points. On
    // the first page both boxes are equal, and the third names neither.
    EXPECT_EQ(document.GetPrintInfo()->GetCurrentBleed(), 9000);

    // One page only: the document keeps one page of that page's size.
    ASSERT_TRUE(importer.SetUpPages(document, 2));
    ASSERT_EQ(document.GetNumPages(), 1);
    // Page 2 counts from 0, so this is the third page, 250 points high.
    EXPECT_EQ(document.GetDocModel()->GetPage(0, false)->GetRect().Height(), 250000);
    // The PDF has pages 0 to 2. Page 3 is refused, and the single page set up before stays.
    EXPECT_FALSE(importer.SetUpPages(document, 3));
    EXPECT_EQ(document.GetNumPages(), 1);
}

// A page size found among the standard ones is used by that name.
TEST(PdfImporterTest, AStandardSizeIsFound)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("letter.pdf"));
    // US Letter: 8.5 by 11 inches at 72 points to the inch.
    WriteAll(path, HandWrittenPdf::WithPages({"/MediaBox [0 0 612 792]"}));
    PdfImporter importer;
    ASSERT_TRUE(importer.Open(path));
    DornelDoc document;
    FillPages(document, 2);
    ASSERT_TRUE(importer.SetUpPages(document, -1));
    PageSizes standard;
    standard.AddStandardSizes();
    // The search takes thousandths of a point too, so 612 by 792 points are looked up as 612000 by
    // 792000.
    const int letter = standard.FindBySize(612000, 792000);
    // Stops the test when the size isn't found, since GetAt below needs a real index.
    ASSERT_GE(letter, 0);
    EXPECT_TRUE(document.GetDocModel()->GetPageSizeObject().IsEqual(standard.GetAt(letter)));
    EXPECT_TRUE(document.GetDocModel()->IsPortrait());
    EXPECT_EQ(document.GetNumPages(), 1);
}

// A box whose units would overflow a page's rectangle refuses the pages and
// leaves the document as it was; a locked file does too.
TEST(PdfImporterTest, AHostileBoxOrALockedFileChangesNothing)
{
    TempDir dir;
    // Three boxes break the range in different ways: one is too wide, one is small but lies too
    // far out, and one has a small trim box inside a media box that makes the bleed too large. In
    // thousandths, 3000000 points are 3000000000, above 2147483647, the largest 32-bit int.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"huge.pdf", HandWrittenPdf::WithPages({"/MediaBox [0 0 100 100]", "/MediaBox [0 0 1000000000000 100]"})},
        {"far.pdf", HandWrittenPdf::WithPages({"/MediaBox [3000000 0 3000100 100]"})},
        {"bleed.pdf", HandWrittenPdf::WithPages({"/MediaBox [-9000000000 0 100 100] /TrimBox [0 0 100 100]"})},
        // Opens without a password, but the owner forbids copying out.
        {"locked.pdf", ThroughQpdf(dir, HandWrittenPdf::WithPages({"/MediaBox [0 0 100 100]"}),
                                   {"--encrypt", "", "owner", "256", "--extract=n"})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.File(QString::fromLatin1(row.name));
        WriteAll(path, row.bytes);
        PdfImporter importer;
        // Opening succeeds for each row, so the refusal has to come from SetUpPages.
        ASSERT_TRUE(importer.Open(path));
        DornelDoc document;
        FillPages(document, 4);
        // In huge.pdf the first page is fine and only the second is too wide. An unchanged first
        // rectangle shows that the good page wasn't applied either.
        const CRect before = document.GetDocModel()->GetPage(0, false)->GetRect();
        EXPECT_FALSE(importer.SetUpPages(document, -1));
        EXPECT_EQ(document.GetNumPages(), 4);
        EXPECT_EQ(document.GetDocModel()->GetPage(0, false)->GetRect(), before);
    }
}

// The program's open: the PDF's pages into the document, or the reason shown
// and the document left as it was.
TEST(PdfImporterTest, TheOpenGivesPagesOrSaysWhy)
{
    TempDir dir;
    // One object serves all the files in turn, so nothing left from an earlier file may show in a
    // later result.
    PdfPageImport open;
    const QString good = dir.File(QStringLiteral("good.pdf"));
    WriteAll(good, PdfFiles::Write({{{200, 100}, {0, 0, 100, 100}, Qt::red}, {{50, 80}, {0, 0, 50, 50}, Qt::blue}}));
    {
        DornelDoc document;
        // One page against the PDF's two, so here a page has to be added, where the trim box test
        // has pages removed.
        FillPages(document, 1);
        ShownMessages messages;
        ASSERT_TRUE(open.OpenPdf(document, CString(good), -1));
        EXPECT_TRUE(messages.shown.empty());
        ASSERT_EQ(document.GetNumPages(), 2);
        // The second page is 80 points high and the first 100, so pages in the wrong order would
        // show.
        EXPECT_EQ(document.GetDocModel()->GetPage(1, false)->GetRect().Height(), 80000);
    }
    const struct
    {
        const char* name;
        QByteArray bytes;
        // Whether the user gets a message. The locked file fails without one, though OpenPdf still
        // returns false.
        bool told;
    } rows[] = {
        {"text.pdf", QByteArray("plain text"), true},
        {"huge.pdf", HandWrittenPdf::WithPages({"/MediaBox [0 0 1000000000000 100]"}), true},
        {"locked.pdf", ThroughQpdf(dir, HandWrittenPdf::WithPages({"/MediaBox [0 0 100 100]"}),
                                   {"--encrypt", "", "owner", "256", "--extract=n"}), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.File(QString::fromLatin1(row.name));
        WriteAll(path, row.bytes);
        DornelDoc document;
        FillPages(document, 3);
        ShownMessages messages;
        EXPECT_FALSE(open.OpenPdf(document, CString(path), -1));
        EXPECT_EQ(document.GetNumPages(), 3);
        if (row.told) {
            ASSERT_EQ(messages.shown.size(), 1u);
            // The huge page does open as a PDF and is refused only when the pages are set up, yet
            // the user reads the same reason as for plain text.
            EXPECT_EQ(messages.shown[0].text.ToQString(),
                      QStringLiteral("Unable to import PDF document:\n\n%1\n\nIt is not in valid PDF format.").arg(path));
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
    }
}
