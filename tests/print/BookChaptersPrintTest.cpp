// A book of real chapter files printed as one publication: its chapters'
// documents are loaded from their files for the print and closed after.
#include <gtest/gtest.h>

#include <QDir>

#include "PrintJobSupport.h"
#include "PrintTestSupport.h"
#include "app/book/BookPrinter.h"
#include "document/book/Book.h"
#include "document/book/Chapter.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/VCPrintDialog.h"
#include "support/TempDir.h"

namespace {

// Stands in for the user at the print dialog: the dialog is answered OK with the given choices and
// each request is kept. The runner is held statically and captures this object, so the object must
// stay alive and in place until its destructor removes the runner.
struct Answer
{
    explicit Answer(VCPrintChoices answer)
    {
        VCPrintDialog::SetRunner([this, answer](VCPrintChoices& choices, const VCPrintDialog::Request& request) {
            asked.push_back(request);
            choices = answer;
            return IDOK;
        });
    }
    ~Answer() { VCPrintDialog::SetRunner({}); }
    std::vector<VCPrintDialog::Request> asked;
};

// Returns -1 when no document can be read, which lets a test tell an absent file from one with
// pages.
int PdfPages(const QString& file)
{
    const std::unique_ptr<PdfDocument> pdf = ReadPdf(file);
    return pdf ? pdf->GetPageCount() : -1;
}

// A chapter file of that many pages of coloured squares.
QString WriteChapter(const TempDir& folder, const char* name, int pages)
{
    const QString path = folder.Path() + QLatin1Char('/') + QLatin1String(name);
    SquaresDocument document(pages);
    // An EXPECT and not an ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(document.doc.OnSaveDocument(CString(path))) << name;
    return path;
}

} // namespace

TEST(BookChaptersPrint, ChaptersOfThreeAndFourPagesWithBlanksPrintEight)
{
    TempDir folder;
    Book book;
    book.AddChapter(std::make_unique<Chapter>(CString(WriteChapter(folder, "one.tsy", 3))));
    book.AddChapter(std::make_unique<Chapter>(CString(WriteChapter(folder, "two.tsy", 4))));
    // Chapters start on odd pages: 1-3, a blank page 4, then 5-8.
    book.SetContinuePageNumbering(Book::kOdd);
    ASSERT_EQ(book.GetChapterPageCount(0), 3);
    ASSERT_EQ(book.GetChapterPageCount(1), 4);

    Answer dialog(ToPdf(folder.Path() + QStringLiteral("/Book.pdf")));
    BookPrinter printer(book, {0, 1});
    printer.PrintBook();
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].pageCount, 8);
    // The chosen name gains -c1 and -c2, one file for each chapter.
    EXPECT_EQ(PdfPages(folder.Path() + QStringLiteral("/Book-c1.pdf")) +
                  PdfPages(folder.Path() + QStringLiteral("/Book-c2.pdf")),
              8);
}

TEST(BookChaptersPrint, BookPagesThirteenToFifteenAreTheSecondChaptersThirdToFifth)
{
    TempDir folder;
    Book book;
    book.AddChapter(std::make_unique<Chapter>(CString(WriteChapter(folder, "one.tsy", 10))));
    book.AddChapter(std::make_unique<Chapter>(CString(WriteChapter(folder, "two.tsy", 6))));
    VCPrintChoices answer = ToPdf(folder.Path() + QStringLiteral("/Book.pdf"));
    answer.rangeType = VCPrintChoices::RangePages;
    // The first chapter fills pages 1 to 10 and the second starts at 11, so 13 to 15 are its third
    // to fifth pages.
    answer.range = {13, 14, 15};
    Answer dialog(answer);
    BookPrinter printer(book, {0, 1});
    printer.PrintBook();

    EXPECT_EQ(PdfPages(folder.Path() + QStringLiteral("/Book-c1.pdf")), -1);
    const std::unique_ptr<PdfDocument> pdf = ReadPdf(folder.Path() + QStringLiteral("/Book-c2.pdf"));
    ASSERT_NE(pdf, nullptr);
    const std::vector<DWORD> colours = CentreColours(*pdf);
    ASSERT_EQ(colours.size(), 3u);
    // Page 13 is the second chapter's page at index 2, hence the shift by two in the colours.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(NearlyTheColour(colours[i], kColours[i + 2])) << i;
}
