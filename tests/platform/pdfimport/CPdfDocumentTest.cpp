/*
 * Opens PDF files written to a temporary directory and checks what CPdfDocument then reports:
 * success or failure, the codes sent to its error handler, page count, permissions, boxes,
 * rotation, version and name. Sound files come from PdfFiles::Write, encrypted ones are passed
 * through ThroughQpdf, and HandWrittenPdf supplies files whose objects must be spelled out
 * exactly. The error handler and the password are set before OpenFile, because opening is the step
 * that reports and decrypts. Pages are indexed from 0 here.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <vector>

#include "platform/pdfimport/CErrorHandler.h"
#include "platform/pdfimport/CPdfDocument.h"
#include "support/HandWrittenPdf.h"
#include "support/PdfFiles.h"
#include "support/TempDir.h"
#include "support/ThroughQpdf.h"

using VorelPdfImport::CErrorHandler;
using VorelPdfImport::CPdfDocument;

namespace {

// Keeps the codes in the order they arrive, so comparing the whole vector also catches a code
// reported twice or one reported for a file that opens.
class RecordedErrors : public CErrorHandler
{
public:
    void OnError(int type) override { types.push_back(type); }
    std::vector<int> types;
};

QByteArray TwoPages()
{
    return PdfFiles::Write({{{200, 100}, {0, 0, 100, 100}, Qt::red}, {{50, 50}, {0, 0, 50, 50}, Qt::blue}});
}

} // namespace

TEST(CPdfDocumentTest, FilesThatCannotBeImportedSayWhy)
{
    TempDir dir;
    const QByteArray good = TwoPages();
    // Writing through damaged[i] detaches this copy, so good stays intact for the rows below. The
    // first 20 and last 40 bytes are kept, which leaves the file its end, unlike the truncated
    // row.
    QByteArray damaged = good;
    // The page tree and everything after the header overwritten.
    for (qsizetype i = 20; i < damaged.size() - 40; ++i)
        damaged[i] = 'x';
    const struct
    {
        const char* name;
        QByteArray bytes;
        bool opens;
        std::vector<int> reported;
    } rows[] = {
        {"good", good, true, {}},
        {"truncated", good.left(good.size() * 2 / 3), false, {CErrorHandler::Truncated}},
        {"damaged", damaged, false, {CErrorHandler::BadFormat}},
        {"encrypted", ThroughQpdf(dir, good, {"--encrypt", "user", "owner", "256"}), false, {CErrorHandler::BadFormat}},
        {"no pages", HandWrittenPdf::WithPages({}), false, {CErrorHandler::BadFormat}},
        {"not a pdf", QByteArray("GIF89a"), false, {CErrorHandler::BadFormat}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A helper that produced nothing would leave an empty file, which could be refused for the
        // wrong reason and hide the broken helper.
        ASSERT_FALSE(row.bytes.isEmpty());
        const QString path = dir.File(QString::fromLatin1(row.name) + QStringLiteral(".pdf"));
        WriteAll(path, row.bytes);
        RecordedErrors errors;
        CPdfDocument document;
        document.SetErrorHandler(&errors);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(document.OpenFile(path), row.opens);
        // A refusal has to come quickly too: the limit of two seconds covers OpenFile on damaged
        // input as well as on the good file.
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_EQ(errors.types, row.reported);
        EXPECT_EQ(document.IsOpen(), row.opens);
        EXPECT_EQ(document.GetPageCount(), row.opens ? 2 : 0);
    }
    RecordedErrors errors;
    CPdfDocument missing;
    missing.SetErrorHandler(&errors);
    EXPECT_FALSE(missing.OpenFile(dir.File(QStringLiteral("missing.pdf"))));
    EXPECT_EQ(errors.types, std::vector<int>{CErrorHandler::IOError});
}

TEST(CPdfDocumentTest, APasswordOpensAnEncryptedFileAndPermissionsAreRead)
{
    TempDir dir;
    const QString locked = dir.File(QStringLiteral("locked.pdf"));
    WriteAll(locked, ThroughQpdf(dir, TwoPages(), {"--encrypt", "user", "owner", "256"}));
    CPdfDocument document;
    // The same encryption without a password is refused in the table above, so this call is what
    // makes the file open.
    document.SetPassword("user");
    ASSERT_TRUE(document.OpenFile(locked));
    EXPECT_EQ(document.GetPageCount(), 2);
    EXPECT_TRUE(document.HasPermission(CPdfDocument::PermissionCopy));

    const QString noCopy = dir.File(QStringLiteral("nocopy.pdf"));
    WriteAll(noCopy, ThroughQpdf(dir, TwoPages(), {"--encrypt", "", "owner", "256", "--extract=n"}));
    CPdfDocument uncopyable;
    // No password is set on this document and it still opens; --extract=n is what withdraws the
    // copy permission.
    ASSERT_TRUE(uncopyable.OpenFile(noCopy));
    EXPECT_FALSE(uncopyable.HasPermission(CPdfDocument::PermissionCopy));
    EXPECT_TRUE(CPdfDocument::IsPdfFile(noCopy));
    EXPECT_FALSE(CPdfDocument::IsPdfFile(dir.File(QStringLiteral("missing.pdf"))));
}

TEST(CPdfDocumentTest, PagesGiveTheirBoxesRotationAndTheDocumentItsVersionAndName)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("boxes.pdf"));
    WriteAll(path, HandWrittenPdf::Write(
                       {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /BleedBox [5 5 295 195] "
                        "/TrimBox [10 10 290 190] /Rotate 90 >>",
                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 50] >>"},
                       "1.6"));
    CPdfDocument document;
    ASSERT_TRUE(document.OpenFile(path));
    EXPECT_DOUBLE_EQ(document.GetVersion(), 1.6);
    EXPECT_EQ(document.GetDocName(), QStringLiteral("boxes.pdf"));
    // A PDF box lists two corners while QRectF takes a corner and a size: [10 10 290 190] becomes
    // 280 wide and 180 high. The page's /Rotate 90 does not swap the sides.
    EXPECT_EQ(document.GetTrimBox(0), QRectF(10, 10, 280, 180));
    EXPECT_EQ(document.GetBleedBox(0), QRectF(5, 5, 290, 190));
    EXPECT_EQ(document.GetRotation(0), 90);
    // Without its own boxes a page's trim and bleed are its media.
    EXPECT_EQ(document.GetTrimBox(1), QRectF(0, 0, 100, 50));
    EXPECT_EQ(document.GetBleedBox(1), QRectF(0, 0, 100, 50));
    EXPECT_EQ(document.GetRotation(1), 0);
    // Index 2 is one past the last of the two pages and gives a null rectangle.
    EXPECT_EQ(document.GetTrimBox(2), QRectF());
}
