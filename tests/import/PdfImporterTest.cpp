#include <gtest/gtest.h>

#include <QFile>

#include "ShownMessages.h"
#include "import/PdfImporter.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "support/HandWrittenPdf.h"
#include "support/PdfFiles.h"
#include "support/TempDir.h"

using VorelPdfImport::CErrorHandler;


TEST(PdfImporterTest, AFileThatDoesNotOpenSaysWhy)
{
    TempDir dir;
    const QByteArray good = PdfFiles::Write({{{200, 100}, {0, 0, 100, 100}, Qt::red}});
    const struct
    {
        const char* name;
        QByteArray bytes;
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
        if (!row.bytes.isEmpty())
            WriteAll(path, row.bytes);
        PdfImporter importer;
        EXPECT_FALSE(importer.Open(path));
        EXPECT_EQ(importer.GetPageCount(), 0);
        ShownMessages messages;
        importer.ShowFailure();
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
    EXPECT_GT(importer.GetErrorHandler().GetVersion(), 1.0);
    ShownMessages messages;
    importer.ShowWarnings();
    EXPECT_TRUE(messages.shown.empty());
}

TEST(PdfImporterTest, ErrorsCountPerPageAndRepairsCountForNothing)
{
    PdfImportErrorHandler errors;
    errors.Reset(QStringLiteral("a.pdf"));
    errors.OnError(CErrorHandler::Repaired);
    EXPECT_EQ(errors.GetErrorCount(), 0);
    EXPECT_TRUE(errors.HasError(CErrorHandler::Repaired));
    // Outside a page nothing is affected.
    errors.OnError(CErrorHandler::UndecodedText);
    errors.SetCurrentPage(3);
    errors.OnError(CErrorHandler::UndecodedImage);
    errors.OnError(CErrorHandler::UndecodedImage);
    errors.SetCurrentPage(1);
    errors.OnError(CErrorHandler::Transparency);
    errors.SetCurrentPage(-1);
    EXPECT_EQ(errors.GetErrorCount(), 4);
    EXPECT_EQ(errors.GetAffectedPageCount(), 2);
    EXPECT_EQ(errors.GetFirstAffectedPage(), 1);
    errors.Reset(QStringLiteral("b.pdf"));
    EXPECT_EQ(errors.GetErrorBits(), 0u);
    EXPECT_EQ(errors.GetFirstAffectedPage(), INT_MAX);
    EXPECT_EQ(errors.GetFileName(), QStringLiteral("b.pdf"));
}

TEST(PdfImporterTest, WarningsSumUpWhatWasNotUnderstood)
{
    const CString product = ReplaceVersionPlaceholders(CString(u"%=ProductName%"));
    const QString name = product.ToQString();
    const struct
    {
        const char* name;
        std::vector<std::pair<int, int>> errors; // page, type
        double version;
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
        errors.Reset(QStringLiteral("f.pdf"));
        errors.SetVersion(row.version);
        for (const auto& [page, type] : row.errors) {
            errors.SetCurrentPage(page);
            errors.OnError(type);
        }
        EXPECT_EQ(importer.GetWarningsText(), row.text);
    }
}
