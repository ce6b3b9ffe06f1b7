// Printing a book: the page runs of its chapters with the blank pages that
// put chapters on their side, and whole books printed through Qt's PDF
// printer, one file per chapter, read back with poppler.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "ChaptersBook.h"
#include "PrintJobSupport.h"
#include "PrintTestSupport.h"
#include "app/book/BookPrinter.h"
#include "dialogs/print/PrintPropertySheet.h"
#include "document/book/Book.h"
#include "document/book/Chapter.h"
#include "document/print/IPrintBook.h"
#include "platform/mfc/DialogResults.h"
#include "support/KeptAppSettings.h"
#include "support/PrintSheetAnswer.h"
#include "support/web/AttackStrings.h"
#include "support/TempDir.h"

namespace {

// Records the messages shown.
class RecordingApp : public CWinApp
{
public:
    // Answers OK at once, so a message never blocks the test. The tests don't hand the app to the
    // printer: creating it is enough for messages to arrive here.
    int DoMessageBox(const CString& text, UINT, UINT id) override
    {
        texts.push_back(text.ToQString());
        ids.push_back(id);
        return IDOK;
    }
    std::vector<QString> texts;
    std::vector<UINT> ids;
};

// The print dialog answers with these choices and keeps what it was asked.
using DialogAnswer = PrintSheetAnswer;

// A file that is absent or unreadable counts as -1, which the case tables use for "no file".
int PdfPages(const QString& file)
{
    const std::unique_ptr<PdfDocument> pdf = ReadPdf(file);
    return pdf ? pdf->GetPageCount() : -1;
}

using Chapters = std::vector<ChaptersBook::Chapter>;
// The centre colour expected of a blank page, where a chapter's page would show its square.
constexpr DWORD kWhite = 0xFFFFFF;

// A chapter file of that many pages of coloured squares.
QString WriteChapter(const TempDir& folder, const char* name, int pages)
{
    // The name is read as UTF-8 because one test passes names with characters outside Latin-1.
    const QString path = folder.Path() + QLatin1Char('/') + QString::fromUtf8(name);
    SquaresDocument document(pages);
    EXPECT_TRUE(document.doc.OnSaveDocument(CString(path))) << name;
    return path;
}

} // namespace

TEST(BookPrinter, ChaptersRunOnAndBlankPagesPutThemOnTheirSide)
{
    using Ranges = std::vector<std::pair<int, int>>;
    // One book layout and the result expected of it. Ranges are book page numbers, first and last
    // included; blankAfter holds the indexes of the chapters that a blank page follows.
    struct Case
    {
        const char* name;
        std::vector<int> pages;
        // 1 puts chapters on odd pages and 2 on even ones. The first chapter begins on page 1 in
        // either case.
        int startSide;
        bool addBlanks;
        std::vector<int> chosen;
        Ranges ranges;
        std::vector<int> blankAfter;
        int total;
    };
    // Traced for even starts: the first chapter is 1-4, and the next would fall on 5, so 5 is
    // blank and it runs 6-8. The last would fall on 9, so 9 is blank and it runs 10-11. An
    // unchosen chapter still counts its pages and its blank, which is why the second chapter alone
    // keeps the range 5-8.
    const Case cases[] = {
        {"odd starts, 3 and 4 pages", {3, 4}, 1, true, {0, 1}, {{1, 3}, {5, 8}}, {0}, 8},
        {"blanks off", {3, 4}, 1, false, {0, 1}, {{1, 3}, {4, 7}}, {}, 7},
        {"even starts", {4, 3, 2}, 2, true, {0, 1, 2}, {{1, 4}, {6, 8}, {10, 11}}, {0, 1}, 11},
        {"only the second chosen", {3, 4}, 1, true, {1}, {{5, 8}}, {0}, 8},
        {"no blank after the last chapter", {2, 3}, 1, true, {0, 1}, {{1, 2}, {3, 5}}, {}, 5},
        {"a chapter of no pages has no run", {2, 0, 2}, 0, true, {0, 1, 2}, {{1, 2}, {3, 4}}, {}, 4},
    };
    for (const Case& c : cases) {
        std::vector<ChaptersBook::Chapter> chapters;
        for (int n : c.pages)
            chapters.push_back({n});
        ChaptersBook book(chapters, c.startSide, c.addBlanks);
        // Works out the layout alone, with no dialog and no printing.
        const BookPrinter::BookPages pages = BookPrinter::BuildBookPages(book, c.chosen);
        EXPECT_EQ(pages.ranges, c.ranges) << c.name;
        EXPECT_EQ(pages.blankAfter, c.blankAfter) << c.name;
        EXPECT_EQ(pages.pageCount, c.total) << c.name;
    }
}

TEST(BookPrinter, EachChapterPrintsToItsOwnFileWithTheBlankPageAfterIt)
{
    ChaptersBook book(Chapters{{3}, {4, ChaptersBook::OnDisk}});
    TempDir folder;
    // The commas and brackets are there on purpose: they are dropped from the names of the files
    // written, so this becomes "Book final old-c1.pdf".
    DialogAnswer dialog(ToPdf(folder.Path() + QStringLiteral("/Book, final [old].pdf")));
    BookPrinter printer(book, {0, 1});
    printer.PrintBook();

    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].numPages, 8);
    // The dialog is offered the chapters' own pages; the blank page 4 is in the total of 8 but in
    // neither range.
    EXPECT_EQ(dialog.asked[0].ranges, (std::vector<std::pair<int, int>>{{1, 3}, {5, 8}}));

    const QString first = folder.Path() + QStringLiteral("/Book final old-c1.pdf");
    const QString second = folder.Path() + QStringLiteral("/Book final old-c2.pdf");
    const std::unique_ptr<PdfDocument> pdf = ReadPdf(first);
    // On failure the message lists what the folder holds, which shows the names that were really
    // written.
    ASSERT_NE(pdf, nullptr) << QDir(folder.Path()).entryList(QDir::Files).join(u' ').toStdString();
    const std::vector<DWORD> colours = CentreColours(*pdf);
    ASSERT_EQ(colours.size(), 4u) << "three pages and the blank one";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(NearlyTheColour(colours[i], kColours[i])) << i;
    EXPECT_TRUE(NearlyTheColour(colours[3], kWhite));
    // No blank page follows the last chapter, so its file has just its own four pages.
    EXPECT_EQ(PdfPages(second), 4);

    EXPECT_EQ(book.documents[0]->doc.GetPageCount(), 3) << "the blank page is taken out again";
    // Only the chapter on disk needs opening. The first was open already, and the print must not
    // close it.
    EXPECT_EQ(book.opened, std::vector<int>{1});
    EXPECT_EQ(book.closed, std::vector<int>{1}) << "what the print opened it closes";
}

TEST(BookPrinter, PageNumbersOfTheRangeCountFromTheStartOfTheBook)
{
    struct Case
    {
        const char* name;
        int rangeType;
        std::vector<int> range;
        std::vector<int> chosen;
        int firstPages; // -1: no file
        int secondPages;
    };
    // The book is 1-3, a blank 4, then 5-8. Asking for 2 to 4 gives pages 2 and 3 and the blank,
    // three pages in the first file and no second file. The chosen chapter alone needs no range.
    const Case cases[] = {
        // The second chapter starts on page 5: pages 5 and 6 are its first two.
        {"book pages 5 to 6", VCPrintChoices::RangePages, {5, 6}, {0, 1}, -1, 2},
        {"book pages 2 to 4 reach the blank", VCPrintChoices::RangePages, {2, 3, 4}, {0, 1}, 3, -1},
        {"the chosen chapter alone", VCPrintChoices::RangeChosen, {}, {1}, -1, 4},
    };
    for (const Case& c : cases) {
        ChaptersBook book(Chapters{{3}, {4}});
        // A new folder for each case, so a file left by an earlier one cannot be taken for a
        // result.
        TempDir folder;
        VCPrintChoices answer = ToPdf(folder.Path() + QStringLiteral("/Book.pdf"));
        answer.rangeType = c.rangeType;
        answer.range = c.range;
        DialogAnswer dialog(answer);
        BookPrinter printer(book, c.chosen);
        printer.PrintBook();
        EXPECT_EQ(PdfPages(folder.Path() + QStringLiteral("/Book-c1.pdf")), c.firstPages) << c.name;
        EXPECT_EQ(PdfPages(folder.Path() + QStringLiteral("/Book-c2.pdf")), c.secondPages) << c.name;
    }
}

TEST(BookPrinter, AMissingChapterStopsTheBookAfterThoseAlreadyPrinted)
{
    // Lives across all the blocks below, so its messages add up: one after the first block, two
    // after the second and still two after the third.
    RecordingApp app;
    TempDir folder;
    {
        ChaptersBook book(Chapters{{2}, {2, ChaptersBook::Missing}, {2}});
        DialogAnswer dialog(ToPdf(folder.Path() + QStringLiteral("/Book.pdf")));
        BookPrinter printer(book, {0, 1, 2});
        printer.PrintBook();
        EXPECT_EQ(app.ids, std::vector<UINT>{BookPrinter::kIdsChapterMissing});
        EXPECT_EQ(app.texts, std::vector<QString>{QStringLiteral("The chapter 'ch2.tsy' is missing.")});
        EXPECT_EQ(PdfPages(folder.Path() + QStringLiteral("/Book-c1.pdf")), 2);
        // The third chapter could be printed but must not be: the book stops at the missing one
        // and does not skip it.
        EXPECT_FALSE(QFileInfo::exists(folder.Path() + QStringLiteral("/Book-c3.pdf")));
    }
    {
        // The current chapter cannot be had: the dialog is not even asked.
        ChaptersBook book(Chapters{{2}, {2, ChaptersBook::Missing}});
        // With a missing chapter as the current one the run ends earlier than above, with a
        // message but before the print dialog.
        book.current = 1;
        DialogAnswer dialog(ToPdf(folder.Path() + QStringLiteral("/Other.pdf")));
        BookPrinter printer(book, {0, 1});
        printer.PrintBook();
        EXPECT_TRUE(dialog.asked.empty());
        EXPECT_EQ(app.ids.size(), 2u);
    }
    {
        // No chapters: nothing is asked or said.
        ChaptersBook book(Chapters{});
        DialogAnswer dialog(ToPdf(folder.Path() + QStringLiteral("/Empty.pdf")));
        BookPrinter printer(book, {});
        printer.PrintBook();
        EXPECT_TRUE(dialog.asked.empty());
        EXPECT_EQ(app.ids.size(), 2u);
    }
}

TEST(BookPrinter, ARefusedFileDialogPrintsNothingAndClosesTheChapterItOpened)
{
    ChaptersBook book(Chapters{{2, ChaptersBook::OnDisk}, {2}});
    TempDir folder;
    DialogAnswer dialog(ToPdf(QString()));
    BookPrinter printer(book, {0, 1});
    printer.PrintBook();
    EXPECT_EQ(dialog.asked.size(), 1u);
    EXPECT_TRUE(QDir(folder.Path()).entryList(QDir::Files).isEmpty());
    // The first chapter was opened before the dialog came up, so it must be closed on this path
    // too, though nothing was printed.
    EXPECT_EQ(book.opened, std::vector<int>{0});
    EXPECT_EQ(book.closed, std::vector<int>{0});
}

// A book of real chapter files: their documents are loaded for the print
// and closed after.
TEST(BookPrinter, ChaptersOfThreeAndFourPagesWithBlanksPrintEight)
{
    TempDir folder;
    Book book;
    book.AddChapter(std::make_unique<Chapter>(CString(WriteChapter(folder, "one.tsy", 3))));
    book.AddChapter(std::make_unique<Chapter>(CString(WriteChapter(folder, "two.tsy", 4))));
    // Without this the chapters would run on as 1-3 and 4-7. Starting on odd pages moves the
    // second to 5-8 and makes the total 8.
    book.SetContinuePageNumbering(Book::kOdd);
    ASSERT_EQ(book.GetChapterPageCount(0), 3);
    ASSERT_EQ(book.GetChapterPageCount(1), 4);

    DialogAnswer dialog(ToPdf(folder.Path() + QStringLiteral("/Book.pdf")));
    BookPrinter printer(book, {0, 1});
    printer.PrintBook();
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].numPages, 8);
    // The sum covers the blank page whichever file it goes to.
    EXPECT_EQ(PdfPages(folder.Path() + QStringLiteral("/Book-c1.pdf")) +
                  PdfPages(folder.Path() + QStringLiteral("/Book-c2.pdf")),
              8);
}

TEST(BookPrinter, BookPagesThirteenToFifteenAreTheSecondChaptersThirdToFifth)
{
    TempDir folder;
    Book book;
    book.AddChapter(std::make_unique<Chapter>(CString(WriteChapter(folder, "one.tsy", 10))));
    book.AddChapter(std::make_unique<Chapter>(CString(WriteChapter(folder, "two.tsy", 6))));
    VCPrintChoices answer = ToPdf(folder.Path() + QStringLiteral("/Book.pdf"));
    answer.rangeType = VCPrintChoices::RangePages;
    // Book page 11 is the second chapter's first page, so 13 is its third. No page of the first
    // chapter is asked for, and no file is made for it.
    answer.range = {13, 14, 15};
    DialogAnswer dialog(answer);
    BookPrinter printer(book, {0, 1});
    printer.PrintBook();

    EXPECT_EQ(PdfPages(folder.Path() + QStringLiteral("/Book-c1.pdf")), -1);
    const std::unique_ptr<PdfDocument> pdf = ReadPdf(folder.Path() + QStringLiteral("/Book-c2.pdf"));
    ASSERT_NE(pdf, nullptr);
    const std::vector<DWORD> colours = CentreColours(*pdf);
    ASSERT_EQ(colours.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(NearlyTheColour(colours[i], kColours[i + 2])) << i;
}

// Chapters named by the attack strings (a slash stands in as a look-alike,
// a file name cannot hold one) print to the files the chosen name gives, in
// the chosen folder, whatever their names.
TEST(BookPrinter, ChapterNamesNeverReachTheFilesPrinted)
{
    const QStringList attacks = AttackStrings();
    // An empty list would let the loop pass without testing a name.
    ASSERT_FALSE(attacks.isEmpty());
    for (const QString& attack : attacks) {
        TempDir folder;
        QString name = attack;
        name.replace(QLatin1Char('/'), QChar(0x2215));
        name += QStringLiteral(".tsy");
        Book book;
        book.AddChapter(std::make_unique<Chapter>(CString(WriteChapter(folder, "one.tsy", 1))));
        book.AddChapter(
            std::make_unique<Chapter>(CString(WriteChapter(folder, name.toUtf8().constData(), 1))));
        // The printed files get a folder of their own, apart from the chapter files, so the
        // listing below holds nothing but what the print wrote.
        ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("out")));
        DialogAnswer dialog(ToPdf(folder.Path() + QStringLiteral("/out/Book.pdf")));
        BookPrinter printer(book, {0, 1});
        printer.PrintBook();
        // Hidden files are listed too, so a name that began with a dot would still show up. The
        // list must match exactly, in the directory's name order.
        EXPECT_EQ(QDir(folder.Path() + QStringLiteral("/out")).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("Book-c1.pdf"), QStringLiteral("Book-c2.pdf")}))
            << attack.toStdString();
        // Checks that the second file is a readable PDF of one page and not just a file with the
        // right name.
        EXPECT_EQ(PdfPages(folder.Path() + QStringLiteral("/out/Book-c2.pdf")), 1) << attack.toStdString();
    }
}

// Save Settings in the book's print dialog gives the first chapter the
// chosen resolution and prints no chapter; the chapter it opened for the
// dialog is closed again.
TEST(BookPrinter, SaveSettingsGivesTheFirstChapterTheResolutionAndPrintsNothing)
{
    // Runs once with the first chapter open already and once with it on disk, since only the
    // second case has a chapter to open and close.
    for (const ChaptersBook::Where where : {ChaptersBook::Open, ChaptersBook::OnDisk}) {
        KeptAppSettings kept{PrintPropertySheet::kShowPreviewKey};
        ChaptersBook book(Chapters{{2, where}, {3}});
        HintRecorder hints;
        book.documents[0]->doc.AddListener(&hints);
        TempDir folder;
        ScriptedMessageBoxes notes;
        ScriptedDialogs script;
        // Runs while the sheet is open. It fills in a full set of print choices first, so the
        // empty folder checked below is due to the Save Settings answer and not to a missing file
        // name.
        script.Answer(CPrintBasePropertySheet::kSaveSettings, [&](QWidget& window) {
            auto* sheet = dynamic_cast<CPrintBasePropertySheet*>(&window);
            ASSERT_NE(sheet, nullptr);
            ChooseInPrintSheet(*sheet, ToPdf(folder.Path() + QStringLiteral("/Book.pdf")));
            sheet->SetResolution(450);
        });
        script.AnswerCancel(); // a second opening would be a fault
        BookPrinter printer(book, {0, 1});
        printer.PrintBook();
        EXPECT_EQ(script.GetShown().size(), 1u) << where;
        EXPECT_TRUE(QDir(folder.Path()).entryList(QDir::Files).isEmpty()) << where;
        EXPECT_EQ(book.documents[0]->doc.GetPrintInfo()->GetTransparentRes(), 450) << where;
        // The second chapter keeps its 72: the settings go to the first chapter and are not spread
        // over the book.
        EXPECT_EQ(book.documents[1]->doc.GetPrintInfo()->GetTransparentRes(), 72) << where;
        // The hint is sent exactly once even though no page was printed, so a listener cannot take
        // it as proof of output.
        EXPECT_EQ(std::count(hints.hints.begin(), hints.hints.end(), BookPrinter::kHintPrinted), 1) << where;
        EXPECT_EQ(book.closed, book.opened) << where;
        // The recorder is declared after the book and so destroyed before it; the document must
        // not be left with a pointer to it.
        book.documents[0]->doc.RemoveListener(&hints);
    }
}
