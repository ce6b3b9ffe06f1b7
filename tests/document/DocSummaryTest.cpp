/*
 * Checks what a document's summary puts into storage and what comes back out of it, through the
 * property fork, the zip package and the open dialog's preview pane. The tests build a small
 * document with AddPageSpread, write its summary or picture, and read the result through a
 * separate document, summary object or static reader, so that a matching value must have come from
 * storage. Thumbnails come from UpdateThumbnails, from WritePreviewJpeg or from a whole save, and
 * several tests turn on which of these ran last. An archive is closed after writing before a
 * second archive object opens the same path.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "document/DocSignature.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "document/FileOpenDlg.h"
#include "document/IDocumentHost.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFFBitmapPreview.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/DialogResults.h"
#include "support/RoundTrip.h"

namespace {

// Stands in for the application around the document. Its one name setting feeds both the author
// and the last author that the tests expect, and templateMode can be switched between cases.
class AuthorHost : public IDocumentHost
{
public:
    // The host is one static slot. The destructor clears it instead of restoring an earlier host,
    // so two of these must not overlap, and a test declares its host before its documents so that
    // it is destroyed after them.
    AuthorHost() { IDocumentHost::Set(this); }
    ~AuthorHost() override { IDocumentHost::Set(nullptr); }
    bool IsWizardMode() const override { return false; }
    bool IsTemplateMode() const override { return templateMode; }
    CString GetAuthorNameSetting() const override { return u"Ada"; }
    int AskSaveOverOtherVersion(bool) override { return IDCANCEL; }
    bool templateMode = false;
};

// Gives the document one page twice as wide as it is high, the shape behind the 400 by 204
// pictures expected below. The function returns void because ASSERT_TRUE needs that; a failed
// assertion leaves this helper but does not by itself stop the calling test.
void AddPageSpread(DornelDoc& document)
{
    auto* spread = new Spread;
    spread->InsertPage(new Page(CSize(720000, 360000)), nullptr, 0);
    ASSERT_TRUE(document.InsertSpread(spread, -1));
}

// The fork as a package stores it: through its XML text.
std::unique_ptr<VCClassPropertySession> ThroughXml(VCClassProperty& fork)
{
    // The session owns the property tree, so it is returned whole. A reference taken from GetRoot
    // holds only while the caller keeps this pointer.
    auto read = std::make_unique<VCClassPropertySession>(nullptr, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(fork), *read->GetRoot());
    return read;
}

TEST(DocSummaryTest, TheSummaryForkKeepsTheValuesTheSignatureAndTheCounts)
{
    AuthorHost host;
    // Time is fixed before the document exists, so the create time and the save time both equal
    // GetCurrentTime exactly, however long the test takes.
    COleDateTime::SetClock([] { return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)); });
    DornelDoc document;
    AddPageSpread(document);
    DocSummary& summary = document.GetSummary();
    // The author is already filled in from the host when the document is made, before any save has
    // been prepared.
    EXPECT_EQ(summary.GetSummaryInfo().GetAuthor(), u"Ada");
    summary.SetFirstSave(true);
    // With the first-save flag set, this leaves the revision at 1, which both passes of the loop
    // read back. Writing the fork afterwards does not raise it.
    summary.UpdateSummaryForSave();
    summary.GetPageNumberFormat().m_nFirst = 5;
    // The whole part of a COleDateTime counts days and the fraction is the time of day: .25 is six
    // in the morning and .5 in the next line is noon. Both fractions are exact in binary, so the
    // text form has no rounding to hide.
    summary.GetSummaryInfo().SetPrintTime(COleDateTime(45000.25));
    summary.GetSummaryInfo().SetPublishTime(COleDateTime(45001.5));
    // An earlier writer in the history shows that a save appends its own name after the older
    // entries and does not replace them.
    document.GetSignature().AddToHistory(u"Vorel Dornel 9");

    // The value -1 means that no count is known. The first pass must store 12 and return 12; the
    // second must leave the value out and still return -1.
    for (int objectCount : {12, -1}) {
        SCOPED_TRACE(objectCount);
        VCClassPropertySession write(nullptr, false, false);
        summary.WriteSummaryFork(*write.GetRoot(), objectCount);
        const auto stored = ThroughXml(*write.GetRoot());
        // Refers into the tree that stored owns, so stored has to live to the end of the pass.
        VCClassProperty& fork = *stored->GetRoot();
        CVariant value;
        EXPECT_TRUE(fork.GetValue(u"RevNumber", value));
        IClassProperty* child = fork.FindChild(u"DNSummary");
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->GetValue(u"ObjectCount", value), objectCount != -1);
        // A fresh current signature: no MinVersion, this save last.
        IClassProperty* signatureNode = fork.FindChild(u"DocumentSignature");
        ASSERT_NE(signatureNode, nullptr);
        EXPECT_FALSE(signatureNode->GetValue(u"MinVersion", value));

        // A fresh reader for each pass keeps values of the first pass from passing for values of
        // the second.
        DornelDoc reader;
        EXPECT_EQ(reader.GetSummary().ReadSummaryFork(fork), objectCount);
        const VCFFSummaryInfo& info = reader.GetSummary().GetSummaryInfo();
        EXPECT_EQ(info.GetRevisionNumber(), 1);
        EXPECT_EQ(info.GetNumPages(), 1);
        EXPECT_EQ(info.GetLastAuthor(), u"Ada");
        EXPECT_EQ(info.GetApplicationName(), DocSummary::GetApplicationName());
        EXPECT_DOUBLE_EQ(info.GetCreateTime().GetDate(), COleDateTime::GetCurrentTime().GetDate());
        EXPECT_DOUBLE_EQ(info.GetLastSaveTime().GetDate(), COleDateTime::GetCurrentTime().GetDate());
        EXPECT_DOUBLE_EQ(info.GetPrintTime().GetDate(), 45000.25) << "when it was last printed";
        EXPECT_DOUBLE_EQ(info.GetPublishTime().GetDate(), 45001.5) << "and published";
        EXPECT_EQ(reader.GetSummary().GetPageNumberFormat().m_nFirst, 5);
        // The same two entries are expected in both passes: writing adds this product's name to
        // what is stored, while the writing document's own history does not grow from one write to
        // the next.
        EXPECT_EQ(reader.GetSignature().m_SaveHistory,
                  (std::vector<CString>{u"Vorel Dornel 9", DocSignature::GetProductVersionName()}));
    }
    // The clock is static and would otherwise stay fixed for tests that run later in the same
    // process.
    COleDateTime::SetClock({});

    // Each save counts one revision more.
    summary.SetFirstSave(false);
    // Without the first-save flag the revision goes from 1 to 2.
    summary.UpdateSummaryForSave();
    EXPECT_EQ(summary.GetSummaryInfo().GetRevisionNumber(), 2);
}

TEST(DocSummaryTest, ASummaryForkWithoutAReadableSignatureIsRefusedOrImported)
{
    struct Case
    {
        const char* name;
        const char16_t* applicationName;
        const char16_t* product; // null: no "DocumentSignature"
        // The cause expected from the read, with none standing for a read that succeeds.
        int cause;
    };
    const Case cases[] = {
        // The imported history names the writer, but without a signature
        // there is nothing to trust.
        {"no signature", u"Vorel Tessary 9", nullptr, CArchiveException::badSchema},
        {"this product", u"", u"Vorel Tessary", CArchiveException::none},
        {"another product", u"", u"Other Writer", CArchiveException::badSchema},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VCClassPropertySession write(nullptr, false, false);
        // Written in each case, empty in two of them. The first case shows that a filled
        // application name does not make up for a missing signature.
        write.GetRoot()->SetValue(u"AppName", CVariant(CString(c.applicationName)));
        if (c.product) {
            IClassProperty* node = write.GetRoot()->AddChild(u"DocumentSignature");
            DocSignature signature;
            // The other fields keep what a new DocSignature has, so the product name alone
            // separates the accepted case from the refused one.
            signature.m_strProductId = c.product;
            node->PutObject("DocSignature", &signature);
        }
        const auto stored = ThroughXml(*write.GetRoot());
        DornelDoc document;
        // The accepted fork carries no object count, so the read returns -1. When the read throws,
        // the inner comparison is never reached and the cause alone decides.
        EXPECT_EQ(ArchiveCause([&] { EXPECT_EQ(document.GetSummary().ReadSummaryFork(*stored->GetRoot()), -1); }),
                  c.cause);
    }
}

// The picture is left out for a document without pages and for template authoring, yet the call
// reports S_OK each time: having nothing to write is not an error.
TEST(DocSummaryTest, ThePreviewIsTheHomePageAsJpeg)
{
    AuthorHost host;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case
    {
        const char* name;
        bool withPage;
        bool templateMode;
        bool previewWritten;
    };
    const Case cases[] = {
        {"a page", true, false, true},
        {"no pages", false, false, false},
        {"template authoring", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the document is made, so the whole life of the document sees one mode.
        host.templateMode = c.templateMode;
        DornelDoc document;
        if (c.withPage)
            AddPageSpread(document);
        const CString path = folder.filePath(QString::fromUtf8(c.name) + ".zip");
        VCCompressionArchive archive;
        // OpenArchive reports success as 0, whereas CloseArchive reports it as true.
        ASSERT_EQ(archive.OpenArchive(path, true, true), 0);
        // UpdateThumbnails is not called here. With its second argument left at the default,
        // WritePreviewJpeg makes the thumbnail itself, which the check after the close confirms.
        const DocSummary::HRESULT status = document.GetSummary().WritePreviewJpeg(archive);
        EXPECT_EQ(status, DocSummary::S_OK);
        ASSERT_TRUE(archive.CloseArchive());
        EXPECT_EQ(document.GetSummary().GetSummaryInfo().GetThumbnail().isNull(), !c.previewWritten);

        VCCompressionArchive reading;
        ASSERT_EQ(reading.OpenArchive(path), 0);
        // A package without a picture gives a null image, so one comparison covers both outcomes.
        const QImage preview = DocSummary::ReadPackagePreview(reading);
        EXPECT_EQ(!preview.isNull(), c.previewWritten);
        if (c.previewWritten) {
            // At most 400 pixels, the page's shape with an eighth of an
            // inch round it, white paper.
            EXPECT_EQ(preview.size(), QSize(400, 204));
            // The middle of the picture lies on the paper. The limit is 200 and not 255 because
            // JPEG is lossy and need not return pure white.
            EXPECT_GT(qGray(preview.pixel(200, 100)), 200);
        }
    }
}

// The JPEG is made beside the save: it must still be the one of the bitmap
// the preview holds when it is written.
TEST(DocSummaryTest, TheWrittenJpegIsOfThePreviewsBitmap)
{
    AuthorHost host;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // At 120 by 80 it differs from the generated picture in size as well as colour, so a stale
    // JPEG cannot match it by chance.
    QImage replacement(120, 80, QImage::Format_ARGB32);
    replacement.fill(qRgb(200, 30, 30));
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "bitmap replaced after the thumbnails" : "thumbnails as made");
        DornelDoc document;
        AddPageSpread(document);
        document.GetSummary().UpdateThumbnails();
        ASSERT_TRUE(document.GetSummary().GetPreview());
        if (replaced)
            document.GetSummary().GetPreview()->SetBitmap(replacement);
        QByteArray expected;
        // Encoded from the bitmap held at this moment with the same quality as the save uses,
        // which allows the comparison below to be byte for byte.
        ASSERT_TRUE(VCFFBitmapPreview::EncodeJpeg(document.GetSummary().GetPreview()->GetBitmap(),
                                                  DocSummary::kJpegQuality, expected));
        const CString path = folder.filePath(replaced ? "replaced.zip" : "made.zip");
        {
            VCCompressionArchive archive;
            ASSERT_EQ(archive.OpenArchive(path, true, true), 0);
            // Passing false keeps the bitmap the preview already holds. If the thumbnails were
            // made anew here, the replaced case would write the page's picture instead of the red
            // one.
            EXPECT_EQ(document.GetSummary().WritePreviewJpeg(archive, false), DocSummary::S_OK);
            ASSERT_TRUE(archive.CloseArchive());
        }
        VCCompressionArchive reading;
        ASSERT_EQ(reading.OpenArchive(path), 0);
        QByteArray written;
        ASSERT_TRUE(reading.Extract(u"preview.jpg", written));
        EXPECT_EQ(written, expected);
    }
}

// The summary's PNG is made beside the save too: the written thumbnail is
// the image the summary holds when it is written, also when it was replaced
// after its PNG was started, and again on a second write.
TEST(DocSummaryTest, TheWrittenThumbnailIsOfTheSummarysImage)
{
    AuthorHost host;
    QImage replacement(120, 80, QImage::Format_ARGB32);
    replacement.fill(qRgba(20, 160, 90, 255));
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "thumbnail replaced after its PNG was started" : "thumbnail as made");
        DornelDoc document;
        AddPageSpread(document);
        document.GetSummary().UpdateThumbnails();
        VCFFSummaryInfo& info = document.GetSummary().GetSummaryInfo();
        ASSERT_FALSE(info.GetThumbnail().isNull());
        if (replaced)
            info.SetThumbnail(replacement);
        // QImage equality also compares the pixel format, so both sides are brought to one format
        // first. PNG is lossless, so the pixels themselves must match exactly.
        const QImage expected = info.GetThumbnail().convertToFormat(QImage::Format_ARGB32);
        // The second write goes to a new session and has to deliver the same image, so the first
        // write must not use the prepared PNG up or leave an outdated one behind.
        for (int write = 0; write < 2; ++write) {
            VCClassPropertySession session(nullptr, false, false);
            VCPropertyForkStore store(&session);
            document.GetSummary().WriteSummaryFork(*store.GetFork(u"summary"), 1);
            VCFFSummaryInfo read;
            ASSERT_TRUE(read.SetProperties(store.GetFork(u"summary")));
            EXPECT_EQ(read.GetThumbnail().convertToFormat(QImage::Format_ARGB32), expected) << "write " << write;
        }
    }
}

// Title and thumbnail are read straight from the zip into a bare VCFFSummaryInfo, with no second
// document involved.
TEST(DocSummaryTest, APackageSummaryReadsWithoutTheDocument)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = folder.filePath("site.zip");
    DornelDoc document;
    AddPageSpread(document);
    document.GetSummary().GetSummaryInfo().SetTitle(u"Bakery");
    // The fork is written directly here, not through a save, so the thumbnail has to be made
    // beforehand.
    document.GetSummary().UpdateThumbnails();
    {
        VCClassPropertySession session(nullptr, false, false);
        VCPropertyForkStore store(&session);
        document.GetSummary().WriteSummaryFork(*store.GetFork(u"summary"), 3);
        VCCompressionArchive archive;
        ASSERT_EQ(archive.OpenArchive(path, true, true), 0);
        // The summary is the one fork taken from this store, and the save returns 1. It has to run
        // before the archive is closed.
        EXPECT_EQ(XMLSaveAllUsedForksToArchive(store, archive), 1);
        ASSERT_TRUE(archive.CloseArchive());
    }
    VCCompressionArchive archive;
    ASSERT_EQ(archive.OpenArchive(path), 0);
    VCFFSummaryInfo summary;
    ASSERT_TRUE(DocSummary::ReadPackageSummary(archive, summary));
    EXPECT_EQ(summary.GetTitle(), u"Bakery");
    EXPECT_EQ(summary.GetThumbnail().size(), QSize(400, 204));

    VCCompressionArchive empty;
    // A new archive with nothing put into it: the missing summary is reported as false.
    ASSERT_EQ(empty.OpenArchive(folder.filePath("empty.zip"), true, true), 0);
    VCFFSummaryInfo none;
    EXPECT_FALSE(DocSummary::ReadPackageSummary(empty, none));
}

// The package's summary shows what was saved: on a first save it has a
// thumbnail, and after the page changes the next save's thumbnail changes.
TEST(DocSummaryTest, ASavedPackageSummaryCarriesTheThumbnailOfWhatWasSaved)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = folder.filePath("site.zip");
    DornelDoc document;
    AddPageSpread(document);
    // Opens the package afresh on each call and lets go of it on return, before the next save
    // writes the same path. A failed open or read gives a null image, which the callers' null
    // checks turn into a test failure.
    const auto savedThumbnail = [&] {
        VCFFSummaryInfo summary;
        VCCompressionArchive archive;
        if (archive.OpenArchive(path) != 0 || !DocSummary::ReadPackageSummary(archive, summary))
            return QImage();
        return summary.GetThumbnail();
    };
    ASSERT_EQ(document.SavePackageToFile(path, nullptr, false), 0);
    const QImage first = savedThumbnail();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(400, 204));

    // The home page becomes square, so its thumbnail changes shape.
    document.GetSpread(0)->GetPage(0)->SetRect(CRect(0, 0, 360000, 360000));
    ASSERT_EQ(document.SavePackageToFile(path, nullptr, false), 0);
    const QImage second = savedThumbnail();
    ASSERT_FALSE(second.isNull());
    // Different sizes are enough to prove a new picture: had the save reused the old thumbnail, it
    // would still be 400 by 204.
    EXPECT_NE(second.size(), first.size());
}

} // namespace

// The open dialog's preview pane shows the picture a saved site keeps
// beside its document, read without opening the site; anything else shows
// none.
TEST(DocSummaryTest, TheOpenDialogPreviewsASavedSiteFromItsStoredPicture)
{
    AuthorHost host;
    QTemporaryDir folder;
    const QString site = folder.filePath(QStringLiteral("site.tsy"));
    {
        // The document is gone before the dialog looks at the file, so the picture can come from
        // the disk alone.
        DornelDoc document;
        document.SetQuiet(true);
        AddPageSpread(document);
        ASSERT_TRUE(document.SavePackageFile(CString(site)));
    }
    FileOpenDlg dialog(nullptr, true);
    ASSERT_TRUE(dialog.GetPreviewMaker());
    const QImage preview = dialog.GetPreviewMaker()(CString(site));
    ASSERT_FALSE(preview.isNull());
    VCCompressionArchive archive;
    ASSERT_EQ(archive.OpenArchive(CString(site)), 0);
    // The pane shows the stored picture itself, pixel for pixel, and not a new drawing of the
    // page.
    EXPECT_EQ(preview, DocSummary::ReadPackagePreview(archive));

    QFile text(folder.filePath(QStringLiteral("notes.tsy")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a package");
    // Closing flushes the text, so the preview meets a real file with wrong contents and not an
    // empty one.
    text.close();
    // Covers a file that is no package, a wildcard as typed into the name box, a missing file, a
    // folder and an empty path. Each must yield a null image without an exception.
    for (const QString& path : {text.fileName(), folder.filePath(QStringLiteral("*.tsy")),
                                folder.filePath(QStringLiteral("missing.tsy")), folder.path(), QString()})
        EXPECT_TRUE(FileOpenDlg::MakePreview(CString(path)).isNull()) << path.toStdString();

    EXPECT_FALSE(dialog.IsOpenAsUntitledShown());
    dialog.ShowOpenAsUntitled(true);
    EXPECT_EQ(dialog.GetCheckBoxText(), CString(u"Open as untitled"));
    // The untitled choice and the dialog's check box are one state, so setting the first must show
    // in the second.
    dialog.SetOpenAsUntitled(true);
    EXPECT_TRUE(dialog.IsChecked());
}
