// A book published as one PDF file: the chapters' page runs with blank
// pages, the chosen chapters only, and a missing chapter that leaves the
// previous file as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QRadioButton>

#include "ChaptersBook.h"
#include "app/book/BookPdfPublisher.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/ui/PdfGeneralPage.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"

namespace {

using Chapters = std::vector<ChaptersBook::Chapter>;

// Gives -1 for a file that cannot be read, so a failed publish never looks like an empty document.
int PdfPages(const QString& file)
{
    const std::unique_ptr<PdfDocument> pdf = ReadPdf(file);
    return pdf ? pdf->GetPageCount() : -1;
}

// Points the process-wide registry at a user file in the test's own folder, so that saved PDF
// settings neither come from nor reach the real one.
class BookPdfTest : public ::testing::Test
{
protected:
    BookPdfTest()
    {
        VCAppRegistry::Instance()->SetFiles(m_Dir.File(QStringLiteral("user.txt")),
                                            VCAppRegistry::DefaultInstallFile());
    }
    ~BookPdfTest() override
    {
        // The destructor body runs before the members go, so the registry lets go of the temporary
        // file while its folder still exists.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    // Publishes with the sheet confirmed (the chosen chapters only when
    // asked); the sheet's settings are kept.
    bool Publish(ChaptersBook& book, const std::vector<int>& chosen, bool rangesOnly, const QString& path)
    {
        ScriptedDialogs script;
        // This runs while the sheet is open. The radio buttons are found by control id, their
        // captions are kept for the test, and one is checked before the sheet is confirmed. A
        // failed ASSERT here leaves only this function, not Publish.
        script.AnswerOK([&](QWidget& sheet) {
            m_Ranges.clear();
            auto* all = sheet.findChild<QRadioButton*>(QString::number(PdfGeneralPage::IDC_ALL_PAGES));
            auto* ranges = sheet.findChild<QRadioButton*>(QString::number(PdfGeneralPage::IDC_PAGE_RANGES));
            ASSERT_TRUE(all && ranges);
            m_strAllText = all->text();
            m_strRangesText = ranges->text();
            (rangesOnly ? ranges : all)->setChecked(true);
        });
        ScriptedFileDialogs files;
        // The path comes from the scripted file dialog, so it has to be queued before the
        // publisher runs.
        files.AnswerPath(CString(path));
        ScriptedDesktop desktop;
        BookPdfPublisher publisher(book, chosen, 0, CString(u"/books/My Book.tsb"), nullptr);
        const bool written = publisher.Publish();
        // Stays empty when the run ended before a file name was asked for. Otherwise it is the
        // name proposed to the user, here taken from the book's own file name.
        m_strProposed = files.GetAsked().empty() ? CString() : files.GetAsked().front().GetFileName();
        return written;
    }

    TempDir m_Dir;
    std::vector<std::pair<int, int>> m_Ranges;
    QString m_strAllText;
    QString m_strRangesText;
    CString m_strProposed;
};

} // namespace

TEST_F(BookPdfTest, OddNumberingPutsABlankPageAfterAChapterThatEndsOnAnOddPage)
{
    // The first chapter fills 1-3, page 4 is blank and the second is 5-6. The blank counts among
    // all 6 pages but belongs to neither chapter's range.
    ChaptersBook book(Chapters{{3}, {2}}, 1, true);
    const QString path = m_Dir.File(QStringLiteral("book.pdf"));
    ASSERT_TRUE(Publish(book, {0, 1}, false, path));
    EXPECT_EQ(m_strAllText, QStringLiteral("&All 6 pages"));
    EXPECT_EQ(m_strRangesText, QStringLiteral("The &chosen chapters: pages 1-3, 5-6"));
    EXPECT_EQ(m_strProposed, CString(u"My Book"));
    EXPECT_EQ(PdfPages(path), 6);
    // The blank page was the file's only: the chapters are as they were.
    EXPECT_EQ(book.documents[0]->doc.GetPageCount(), 3);
    EXPECT_EQ(book.documents[1]->doc.GetPageCount(), 2);
}

TEST_F(BookPdfTest, OnlyTheChosenChaptersAreWrittenAndTheOthersStillCountTheirPages)
{
    struct Row
    {
        Chapters chapters;
        std::vector<int> chosen;
        bool rangesOnly;
        int pages;
    };
    // The first row writes 3 + 2 pages and leaves out the blank. The second has the same chapters
    // chosen but writes the whole book, 3 + 1 + 2 + 2. In the third the missing chapter is not
    // chosen, so it does not stop the run.
    const Row rows[] = {
        // 1-3, blank 4, 5-6, 7-8: the last chapter's pages are 7 and 8 only
        // when the skipped one counted its own and its blank page.
        {{{3}, {2}, {2}}, {0, 2}, true, 5},
        {{{3}, {2}, {2}}, {0, 2}, false, 8},
        {{{2}, {1, ChaptersBook::Missing}, {3}}, {2}, true, 3},
    };
    for (const Row& row : rows) {
        ChaptersBook book(row.chapters, 1, true);
        // The same file serves each row, so a later row also replaces an existing PDF.
        const QString path = m_Dir.File(QStringLiteral("chosen.pdf"));
        ASSERT_TRUE(Publish(book, row.chosen, row.rangesOnly, path)) << row.pages;
        EXPECT_EQ(PdfPages(path), row.pages);
    }
}

TEST_F(BookPdfTest, AMissingChapterAbandonsTheFileAndThePreviousOneStays)
{
    ChaptersBook book(Chapters{{2}, {1, ChaptersBook::Missing}}, 1, false);
    const QString path = m_Dir.File(QStringLiteral("book.pdf"));
    // Plain text and not a PDF, so that reading it back shows whether a single byte was touched.
    WriteAll(path, QByteArray("previous"));
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(Publish(book, {0, 1}, false, path));
    // Exactly one message, and it names the chapter's file. The first chapter was there, so the
    // run fails only at the second, and even then nothing of it may reach the path.
    ASSERT_EQ(boxes.GetShownIds(), (std::vector<UINT>{BookPdfPublisher::kIdsChapterMissing}));
    EXPECT_EQ(boxes.GetShown().front().text, CString(u"The chapter 'ch2.tsy' is missing."));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("previous"));
    // An abandoned run keeps no settings.
    EXPECT_FALSE(PublishPDFSettings(CString(u"PDF Settings")).LoadSettings(*VCAppRegistry::User()));
}
