/*
 * Checks that an EPS file is previewed from the metafile or bitmap packed beside its PostScript.
 * The first test writes one file per row into a temporary directory and asks for preview,
 * information and loading by path. The second test opens a resource itself and passes it to
 * MakeEPSPreview several times, looking at the resource's own preview after each call. The helpers
 * build the PostScript text and the TIFF section and count drawn pixels.
 */
#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include "import/FilterEPS.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "support/EpsFiles.h"
#include "support/MetafileWriter.h"
#include "support/TempDir.h"

namespace {

const CString kGuid(u"{5B0C1F0E-2D7A-4C1B-9E43-0A6B2F1D8C57}");

QByteArray TextEps()
{
    return "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 200 100\n%%EndComments\nnewpath\nshowpage\n";
}

// 8 by 5 pixels, blue on the left half and yellow on the right.
QByteArray Tiff()
{
    QImage image(8, 5, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x < 4 ? qRgb(0, 0, 255) : qRgb(255, 255, 0));
    QByteArray bytes;
    // The buffer writes straight into bytes, which is declared first and so outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An ASSERT needs a void function, so a failed write is reported here and the test runs on
    // with whatever bytes there are.
    EXPECT_TRUE(QImageWriter(&buffer, "tiff").write(image));
    return bytes;
}

// Counts pixels with any opacity at all, whatever their colour, so a metafile drawn on a clear
// ground can be told from an empty picture.
int Inked(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 0;
    return inked;
}

} // namespace

// The preview comes from the file's own sections: a metafile before a
// bitmap, each fitted into the size asked for; a file without either
// gives none, and then no information either.
TEST(FilterEPS, PreviewsFromTheFilesOwnSections)
{
    TempDir dir;
    using EpsFiles::BinaryEps;
    const QByteArray ps = TextEps();
    const QByteArray wmf = MetafileWriter::SampleWmf(false);
    // Fitting keeps the shape: 8 by 5 into 100 by 100 scales by 12.5 to 100 by 62.5, expected as
    // 63 rows. The metafile gives 50 rows, so the size alone tells which section both.eps was
    // drawn from.
    const struct
    {
        const char* name;
        QByteArray bytes;
        QSize preview; // none when invalid
        bool fromMetafile;
    } rows[] = {
        {"text.eps", ps, QSize(), false},
        {"bitmap.eps", BinaryEps(ps, QByteArray(), Tiff()), QSize(100, 63), false},
        {"metafile.eps", BinaryEps(ps, wmf, QByteArray()), QSize(100, 50), true},
        {"both.eps", BinaryEps(ps, wmf, Tiff()), QSize(100, 50), true},
        {"broken-bitmap.eps", BinaryEps(ps, QByteArray(), Tiff().left(20)), QSize(), false},
        {"not-eps.eps", QByteArray("neither PostScript nor a header"), QSize(), false},
    };
    const FilterEPS filter(kGuid);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.File(QString::fromLatin1(row.name));
        WriteAll(path, row.bytes);
        FilterEPS::Previews previews;
        FilterEPS::GetPreview(CString(path), previews, CSize(100, 100));
        FilterImageInfo info;
        EXPECT_EQ(filter.GetInfo(CString(path), info), row.preview.isValid());
        // Loading gives a false result in every row, also in those that have a preview.
        EXPECT_FALSE(FilterEPS::Load(CString(path)));
        if (!row.preview.isValid()) {
            EXPECT_TRUE(previews.empty());
            continue;
        }
        // Must stop the test on failure, since the next line reads the first element.
        ASSERT_EQ(previews.size(), 1u);
        const QImage image = previews[0]->GetImage();
        EXPECT_EQ(image.size(), row.preview);
        EXPECT_EQ(QSize(info.width, info.height), row.preview);
        EXPECT_EQ(info.filterGuid, kGuid);
        if (row.fromMetafile) {
            EXPECT_GT(Inked(image), 100);
        } else {
            // Resampled whole: the halves stay where they were.
            EXPECT_EQ(QColor(image.pixel(10, 30)), QColor(Qt::blue));
            // The colours meet at column 50, so columns 10 and 90 lie well clear of pixels that
            // resampling could blend.
            EXPECT_EQ(QColor(image.pixel(90, 30)), QColor(Qt::yellow));
        }
    }
    FilterEPS::Previews none;
    FilterEPS::GetPreview(CString(dir.File(QStringLiteral("missing.eps"))), none, CSize(100, 100));
    EXPECT_TRUE(none.empty());
}

// The list gets a resampled copy: the resource keeps its preview as the
// file has it, however often a preview is asked of it.
TEST(FilterEPS, TheResourceKeepsItsOwnPreview)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("bitmap.eps"));
    WriteAll(path, EpsFiles::BinaryEps(TextEps(), QByteArray(), Tiff()));
    Kernel::CPtr<VorelGDI::EPSResource> resource(new VorelGDI::EPSResource(nullptr));
    // Create gives the resource its file and has to come before CreatePreview.
    ASSERT_TRUE(resource->Create(CString(path), false, nullptr));
    ASSERT_TRUE(resource->CreatePreview());
    for (const CSize size : {CSize(100, 100), CSize(40, 10), CSize(0, 10)}) {
        SCOPED_TRACE(size.cx * 1000 + size.cy);
        FilterEPS::Previews previews;
        // With the shape kept, 40 by 10 is limited by its height: 10 / 5 doubles the bitmap to 16
        // by 10. A width of zero leaves no room, and the list stays empty.
        FilterEPS::MakeEPSPreview(*resource, previews, size);
        if (size.cx == 0) {
            EXPECT_TRUE(previews.empty());
        } else {
            ASSERT_EQ(previews.size(), 1u);
            EXPECT_LE(previews[0]->GetWidth(), size.cx);
            EXPECT_LE(previews[0]->GetHeight(), size.cy);
        }
        // Checked after the zero width too: a call that adds nothing to the list must still leave
        // the preview in place.
        ASSERT_TRUE(resource->GetPreviewBitmap());
        EXPECT_EQ(resource->GetPreviewBitmap()->GetWidth(), 8);
        EXPECT_EQ(resource->GetPreviewBitmap()->GetHeight(), 5);
    }
}
