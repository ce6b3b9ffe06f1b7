// Publishing a site document to PDF, read back with qpdf, poppler's tools
// and PoDoFo.
#include <gtest/gtest.h>

#include <QFile>

#include <podofo/podofo.h>

#include "PdfTools.h"
#include "document/DornelDoc.h"
#include "document/print/PDFPageSettings.h"
#include "document/print/PublishPDFPageSettings.h"
#include "pdf/IPublishPDFProgress.h"
#include "pdf/PublishPDF.h"
#include "pdf/PublishPDFSettings.h"
#include "platform/common/ResourceStrings.h"
#include "support/TempDir.h"
#include "support/document/TextSiteDocument.h"

using namespace PoDoFo;

namespace {

// Counts pages and cancels when told.
class Progress : public IPublishPDFProgress
{
public:
    void Start(unsigned pages) override { total = pages; }
    void SetPage(unsigned page) override
    {
        EXPECT_LE(page, total);
        shown = page;
    }
    bool Continue() override { return cancelAt == 0 || shown < cancelAt; }
    void Finish() override { finished = true; }
    unsigned total = 0, shown = 0, cancelAt = 0;
    bool finished = false;
};

bool Publish(DornelDoc& document, PublishPDFSettings& settings, const QString& path, Progress* progress = nullptr)
{
    PublishPDF publish(&document, settings, progress);
    if (!publish.BeginDocument(CString(path)))
        return false;
    publish.WritePages();
    return publish.EndDocument();
}

class PublishPDFTest : public ::testing::Test
{
protected:
    PublishPDFTest() { BuildTextSiteDocument(m_Document, QStringLiteral("pdfword")); }
    QString File(const char* name) { return m_Dir.File(QString::fromLatin1(name)); }
    TempDir m_Dir;
    DornelDoc m_Document;
};

} // namespace

TEST_F(PublishPDFTest, EveryPageIsWrittenWithItsWords)
{
    const QString path = File("site.pdf");
    PublishPDFSettings settings;
    Progress progress;
    ASSERT_TRUE(Publish(m_Document, settings, path, &progress));
    EXPECT_TRUE(QpdfChecks(path));
    EXPECT_EQ(PdfInfoField(path, QStringLiteral("Pages")), QString::number(m_Document.GetNumPages()));
    EXPECT_EQ(PdfInfoField(path, QStringLiteral("PDF version")), QStringLiteral("1.4"));
    EXPECT_EQ(progress.total, unsigned(m_Document.GetNumPages()));
    EXPECT_TRUE(progress.finished);
    for (int page = 1; page <= m_Document.GetNumPages(); ++page)
        EXPECT_TRUE(PageWords(path, page).join(u' ').contains(QStringLiteral("pdfword"))) << page;
}

TEST_F(PublishPDFTest, APageListWritesThoseDocumentPagesOnly)
{
    const QString path = File("some.pdf");
    PublishPDFSettings settings;
    // 1-based numbers; 9 lies outside the document.
    settings.m_PageList = {3, 9, 1};
    ASSERT_TRUE(Publish(m_Document, settings, path));
    EXPECT_EQ(PdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("2"));
}

TEST_F(PublishPDFTest, SlidesCarryTheirOwnTransitionsTimesOrTheDefaults)
{
    const QString path = File("show.pdf");
    PublishPDFSettings settings;
    settings.m_bSlideshow = true;
    settings.m_nCompatibility = PublishPDFSettings::Pdf15;
    settings.m_nDefaultTransition = 4;
    settings.m_fDefaultSlideTime = 3;
    settings.m_bLeaveFullScreen = true;
    PDFPageSettings& slides = *m_Document.GetPDFPageSettings();
    slides.Reset(m_Document.GetNumPages());
    slides.GetAt(1)->m_nTransition = 11;
    slides.GetAt(1)->m_fDuration = 7.5f;
    ASSERT_TRUE(Publish(m_Document, settings, path));
    EXPECT_TRUE(QpdfChecks(path));
    PdfMemDocument document;
    document.Load(path.toLocal8Bit().constData());
    const auto resolve = [&](const PdfObject* o) {
        return o && o->IsReference() ? document.GetObjects().GetObject(o->GetReference()) : o;
    };
    const char* styles[] = {"Wipe", "Fade", "Wipe"};
    const double times[] = {3, 7.5, 3};
    const int last = document.GetPageCount() - 1;
    for (int page = 0; page <= last; ++page) {
        const PdfDictionary& d = document.GetPage(page)->GetObject()->GetDictionary();
        EXPECT_EQ(resolve(d.GetKey(PdfName("Trans")))->GetDictionary().GetKey(PdfName("S"))->GetName().GetName(),
                  styles[page]);
        EXPECT_DOUBLE_EQ(d.GetKey(PdfName("Dur"))->GetReal(), times[page]);
        // Only the last slide leaves full screen.
        EXPECT_EQ(d.HasKey(PdfName("AA")), page == last) << page;
    }
    const PdfDictionary& root = document.GetCatalog()->GetDictionary();
    ASSERT_TRUE(root.HasKey(PdfName("OpenAction")) && root.HasKey(PdfName("AA")));
}

TEST_F(PublishPDFTest, MediaWarningsNameWhatIsWrong)
{
    const struct
    {
        int compatibility;
        const char* media;
        UINT warning;
    } cases[] = {
        {PublishPDFSettings::Pdf14, "tune.wav", 4511},
        {PublishPDFSettings::Pdf15, "missing.wav", 4510},
        {PublishPDFSettings::Pdf15, "noise.zzqq", 4509},
    };
    for (const auto& c : cases) {
        PublishPDFSettings settings;
        settings.m_bSlideshow = true;
        settings.m_nCompatibility = c.compatibility;
        const QString media = File(c.media);
        if (QString::fromLatin1(c.media) != QStringLiteral("missing.wav")) {
            QFile file(media);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("RIFF");
        }
        m_Document.GetPDFPageSettings()->SetMediaPath(CString(media));
        PublishPDF publish(&m_Document, settings);
        ASSERT_TRUE(publish.BeginDocument(CString(File("media.pdf"))));
        publish.WritePages();
        ASSERT_TRUE(publish.EndDocument());
        ASSERT_FALSE(publish.GetWarnings().empty()) << c.media;
        EXPECT_EQ(publish.GetWarnings().front(), LoadResString(c.warning)) << c.media;
    }
}

TEST_F(PublishPDFTest, AnAbandonedOrRefusedRunLeavesThePreviousFile)
{
    const QString path = File("kept.pdf");
    PublishPDFSettings settings;
    ASSERT_TRUE(Publish(m_Document, settings, path));
    const QByteArray before = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    {
        PublishPDF publish(&m_Document, settings);
        ASSERT_TRUE(publish.BeginDocument(CString(path)));
        publish.WritePages();
        // Abandoned before EndDocument, as a missing book chapter does.
    }
    settings.m_bMasterPasswordOn = true;
    settings.m_strMasterPassword = u"пароль";
    PublishPDF refused(&m_Document, settings);
    EXPECT_FALSE(refused.BeginDocument(CString(path)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(PublishPDFTest, ACancelDuringTheFirstPageStillEndsTheFile)
{
    const QString path = File("cancelled.pdf");
    PublishPDFSettings settings;
    Progress progress;
    progress.cancelAt = 1;
    PublishPDF publish(&m_Document, settings, &progress);
    ASSERT_TRUE(publish.BeginDocument(CString(path)));
    EXPECT_FALSE(publish.WritePages());
    ASSERT_TRUE(publish.EndDocument());
    EXPECT_TRUE(QpdfChecks(path));
    EXPECT_EQ(PdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("1"));
}
