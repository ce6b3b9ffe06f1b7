#include <gtest/gtest.h>

#include <QFile>

#include "model/resources/PdfResource.h"
#include "model/resources/ResourceHelpers.h"
#include "support/PdfFiles.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

namespace {

// One page of 144 x 72 points, green.
QByteArray GreenPage()
{
    return PdfFiles::Write({{{144, 72}, {0, 0, 144, 72}, QColor(0, 200, 0)}});
}

TEST(PdfResourceTest, EmbeddedAndLinkedFilesGiveTheirPageBoxAndPreview)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("page.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GreenPage());
    file.close();
    for (bool embed : {true, false}) {
        SCOPED_TRACE(embed ? "embedded" : "linked");
        Kernel::CPtr<PdfResource> pdf(new PdfResource);
        ASSERT_TRUE(pdf->Create(CString(path), embed, nullptr));
        EXPECT_EQ(pdf->GetPageCount(), 1);
        EXPECT_EQ(pdf->GetPageBox().size(), QSizeF(144, 72));
        EXPECT_EQ(pdf->GetBBox(), CRect(0, 0, 144000, 72000));
        const Kernel::CPtr<VorelGDI::CBitmap> bitmap = GetResourceBitmap(pdf.get());
        const auto* preview = dynamic_cast<const VorelGDI::CLtBitmap*>(bitmap.get());
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->GetImage().size(), QSize(192, 96));
        EXPECT_EQ(preview->GetImage().pixel(96, 48), qRgb(0, 200, 0));
        EXPECT_EQ(preview->GetXResolution(), 96);
    }
    // Read back, the pages are read again when first asked for.
    Kernel::CPtr<PdfResource> pdf(new PdfResource);
    ASSERT_TRUE(pdf->Create(CString(path), true, nullptr));
    const std::unique_ptr<PdfResource> read = ArchiveObjectRoundTrip<PdfResource>(*pdf);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetPageCount(), 1);
    EXPECT_EQ(read->GetBBox(), CRect(0, 0, 144000, 72000));
}

TEST(PdfResourceTest, FilesThatAreNoPdfLoadNothing)
{
    const QByteArray cut = GreenPage().left(200);
    for (const QByteArray& bad : {QByteArray("plain text"), cut}) {
        Kernel::CPtr<PdfResource> pdf(new PdfResource);
        EXPECT_FALSE(pdf->Create(bad.constData(), bad.size(), nullptr));
        EXPECT_EQ(pdf->GetPageCount(), 0);
        EXPECT_EQ(pdf->GetBBox(), CRect());
        EXPECT_EQ(pdf->GetPreview(), nullptr);
        // The bytes are kept: the resource still holds the file.
        EXPECT_EQ(pdf->GetDataSize(), bad.size());
    }
}

} // namespace
