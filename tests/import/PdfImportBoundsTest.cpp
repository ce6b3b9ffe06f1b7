/*
 * Feeds the PDF importer six awkward inputs and holds each to a time and a memory bound. Each
 * row's bytes are written to a temporary file and imported into a fresh document, and the message
 * the importer then shows is compared with the row's text. Memory is taken as growth: the peak is
 * reset and the resident size read before the import, and the peak is read again once the importer
 * is gone. The readings come from /proc, so this relies on Linux.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include "ShownMessages.h"
#include "document/DornelDoc.h"
#include "import/PdfImporter.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelMultiple.h"
#include "support/ContentPdf.h"
#include "support/TempDir.h"
#include "support/ThroughQpdf.h"

using VorelPdfImport::CErrorHandler;

namespace {

// A figure in kilobytes from the process's status: "VmHWM:", the peak
// resident memory since the last reset, or "VmRSS:", the resident memory.
qint64 StatusKilobytes(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmRSS:   12345 kB" loses its key, is trimmed to "12345 kB" and split at the
    // space, giving 12345. With no matching line the result is -1, as when the file cannot be
    // opened.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Writing 5 to clear_refs makes the kernel lower the peak resident size to the present one, so a
// costly earlier row does not count against the next.
void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

QByteArray Repeated(const QByteArray& part, int times)
{
    QByteArray out;
    out.reserve(part.size() * times);
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}

} // namespace

// Files made to be hard, and files damaged on the way, are taken or refused
// within 2 seconds and 256 MB, each with its text.
TEST(PdfImportBoundsTest, HostileAndDamagedFilesEndWithinBounds)
{
    TempDir dir;
    const QByteArray good = ContentPdf::Write({{"1 0 0 rg 10 10 100 100 re f BT /F1 12 Tf 20 200 Td (Text) Tj ET"},
                                               {"q 40 0 0 40 10 10 cm /Im1 Do Q"}});
    QByteArray damaged = good;
    // The first 20 and last 40 bytes stay, so the file still begins and ends like a PDF while
    // everything between is overwritten.
    for (qsizetype i = 20; i < damaged.size() - 40; ++i)
        damaged[i] = 'x';
    // An image that says it is 60,000 pixels square, and a page of a
    // million marks.
    QByteArray hugeImage = ContentPdf::Write({{"q 100 0 0 100 10 10 cm /Big Do Q"}});
    hugeImage.replace("/XObject << /Im1 4 0 R", "/XObject << /Big 4 0 R /Im1 4 0 R");
    // Only the declared size changes; the data is still that of a 64 by 64 picture. Decoding it as
    // declared would mean 3.6 billion pixels. The text must match what ContentPdf writes, as
    // replace changes nothing when it finds no match.
    hugeImage.replace("/Width 64 /Height 64", "/Width 60000 /Height 60000");
    hugeImage = ThroughQpdf(dir, hugeImage, {});
    const QByteArray manyMarks = ContentPdf::Write({{"0 0 1 rg\n" + Repeated("1 1 1 1 re f\n", 1000000)}});

    const QString refused = QStringLiteral("\nIt is not in valid PDF format.");
    // The text is read in one of three ways: as the ending of the failure message when the import
    // fails, as a part of the warning when it succeeds, or, when empty, as no message at all.
    const struct
    {
        const char* name;
        QByteArray bytes;
        bool opens;
        bool imports;
        QString text;
    } rows[] = {
        {"truncated", good.left(good.size() * 2 / 3), false, false,
         QStringLiteral("\nIt seems to be truncated")},
        {"encrypted", ThroughQpdf(dir, good, {"--encrypt", "user", "owner", "256"}), false, false, refused},
        {"damaged", damaged, false, false, refused},
        // The picture too large to read is named in the summary.
        {"huge image", hugeImage, true, true, QStringLiteral("unable to decode all of the images")},
        // Places and sizes past anything a page holds.
        {"far coordinates",
         ContentPdf::Write({{"q 1e30 0 0 1e30 0 0 cm 1 0 0 rg 0 0 1 1 re f 0 0 m 1 1 l S Q "
                             "q 1e-30 0 0 1e-30 5 5 cm 0 0 1 rg 0 0 1 1 re f Q "
                             "BT /F1 1e20 Tf 10 10 Td (Far) Tj ET q 1e30 0 0 1e30 0 0 cm /Im1 Do Q"}}),
         true, true, QString()},
        {"a million marks", manyMarks, true, false, refused},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.bytes.isEmpty());
        const QString path = dir.File(QString::fromLatin1(row.name) + QStringLiteral(".pdf"));
        WriteAll(path, row.bytes);
        DornelDoc document;
        document.SetDocModel(std::make_unique<DocModelMultiple>());
        document.GetDocModel()->CreateDefaultSpreads();

        ResetPeak();
        const qint64 before = StatusKilobytes("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        bool imported = false;
        {
            // The inner block destroys the importer before the timer is read, so its clean-up
            // counts towards the 2 seconds.
            PdfImporter importer;
            const bool opened = importer.Open(path);
            EXPECT_EQ(opened, row.opens);
            if (opened)
                imported = importer.Import(document, nullptr, -1);
            ShownMessages messages;
            if (imported)
                importer.ShowWarnings();
            else
                importer.ShowFailure();
            if (!imported) {
                ASSERT_EQ(messages.shown.size(), 1u);
                EXPECT_TRUE(messages.shown[0].text.ToQString().endsWith(row.text)) << messages.shown[0].text.ToQString().toStdString();
            } else if (row.text.isEmpty()) {
                EXPECT_TRUE(messages.shown.empty());
            } else {
                ASSERT_EQ(messages.shown.size(), 1u);
                EXPECT_TRUE(messages.shown[0].text.ToQString().contains(row.text));
            }
        }
        const qint64 elapsed = timer.elapsed();
        const qint64 peak = StatusKilobytes("VmHWM:");
        RecordProperty(row.name, QStringLiteral("%1 ms, %2 kB").arg(elapsed).arg(peak - before).toStdString());
        EXPECT_EQ(imported, row.imports);
        EXPECT_LT(elapsed, 2000);
        // A reading of -1 means the figure was not to be had, and the memory bound is then
        // skipped. Growth from 100,000 kB to 300,000 kB would pass, being under 262,144 kB.
        if (before > 0 && peak > 0)
            EXPECT_LT(peak - before, 256 * 1024);
    }
}
