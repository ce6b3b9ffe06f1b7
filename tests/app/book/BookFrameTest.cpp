// The book window in the running program, offscreen: File > New Book and
// File > Open of a ".dnb" show it, closing it closes the book (asking
// first when it changed), and Print Setup keeps its paper for the prints
// that follow.
#include <gtest/gtest.h>

#include <QToolBar>
#include <QTreeWidget>

#include "../AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/book/BookFrame.h"
#include "app/book/BookView.h"
#include "support/document/ChapterFiles.h"
#include "document/book/Book.h"
#include "document/book/Chapter.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/services/VCPrintSetupDialog.h"
#include "platform/ui/services/VCSystemPrinters.h"

namespace {

// Three tests start the whole program in an AppTestEnvironment and drive it by command ids and
// OpenDocumentFile. What they check is read back through the book template's document list and the
// frames that BookFrame::FramesOf gives for a book. Answers to message boxes are queued in
// env.m_boxes before the call that asks. The print test swaps process-wide printer and dialog
// hooks, so it puts them back before it ends.
constexpr UINT kNewBook = 34351;
constexpr UINT kPrintSetup = 57606;
constexpr UINT kAskToSave = 61699;

// Lists the books afresh at each call, so a book that has closed drops out of the next result. A
// document that is no Book would appear as a null entry, and the comparisons with whole vectors
// would then fail.
std::vector<Book*> OpenBooks(const DornelApp& app)
{
    std::vector<Book*> books;
    for (CDocument* document : app.GetBookTemplate()->GetDocuments())
        books.push_back(dynamic_cast<Book*>(document));
    return books;
}

// A book of two chapters, 3 and 2 pages, saved beside them.
QString WriteTwoChapterBook(const TempDir& dir)
{
    const QString first = dir.File(QStringLiteral("one.dnd"));
    const QString second = dir.File(QStringLiteral("two.dnd"));
    WriteChapterFile(first, 3);
    WriteChapterFile(second, 2);
    // This Book is local and gone on return. Only the files stay behind, so the program has to
    // read everything from disk.
    Book book;
    book.AddChapter(std::make_unique<Chapter>(CString(first)));
    book.AddChapter(std::make_unique<Chapter>(CString(second)));
    const QString path = dir.File(QStringLiteral("guide.dnb"));
    // EXPECT, because an ASSERT returns without a value and does not compile in a function that
    // returns a QString.
    EXPECT_TRUE(book.SaveBookFile(CString(path)));
    return path;
}

// Texts of one column from the top row down, in the order shown.
QStringList Column(const BookView& view, int column)
{
    QStringList texts;
    for (int row = 0; row < view.GetList()->topLevelItemCount(); ++row)
        texts << view.GetList()->topLevelItem(row)->text(column);
    return texts;
}

} // namespace

TEST(BookFrame, NewBookAndOpeningABookFileShowTheBookWindow)
{
    AppTestEnvironment env;
    auto app = env.StartProgram();
    ASSERT_TRUE(app);
    VUICommandBars::DispatchCommand(*app->GetMainFrame(), kNewBook);
    // ASSERT, since front() on an empty vector on the next line would be undefined.
    ASSERT_EQ(OpenBooks(*app).size(), 1u);
    Book* untitled = OpenBooks(*app).front();
    ASSERT_EQ(BookFrame::FramesOf(*untitled).size(), 1u);
    BookFrame* frame = BookFrame::FramesOf(*untitled).front();
    EXPECT_EQ(untitled->GetTitle(), CString(u"Book1"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Book1"));
    EXPECT_EQ(frame->GetBookView()->GetList()->topLevelItemCount(), 0);
    QToolBar* standard = frame->GetCommandBars()->GetToolBar(BookFrame::kStandardBar);
    ASSERT_TRUE(standard);
    EXPECT_TRUE(frame->GetCommandBars()->GetAction(BookView::ID_BOOK_ADD));
    EXPECT_FALSE(standard->actions().isEmpty());

    const QString path = WriteTwoChapterBook(env.m_dir);
    CDocument* opened = app->OpenDocumentFile(CString(path));
    auto* book = dynamic_cast<Book*>(opened);
    ASSERT_TRUE(book) << "a .dnb opens as a book, not a site";
    ASSERT_EQ(BookFrame::FramesOf(*book).size(), 1u);
    const BookView& view = *BookFrame::FramesOf(*book).front()->GetBookView();
    EXPECT_EQ(Column(view, BookView::kChapter), (QStringList{"one.dnd", "two.dnd"}));
    // Page numbers run on through the book: chapter one's 3 pages are 1 to 3, so chapter two
    // starts at 4 and its 2 pages end at 5.
    EXPECT_EQ(Column(view, BookView::kPages), (QStringList{"1 - 3", "4 - 5"}));
    EXPECT_EQ(BookFrame::FramesOf(*book).front()->windowTitle(), QStringLiteral("guide.dnb"));
    EXPECT_EQ(app->OpenDocumentFile(CString(path)), opened) << "opened again: the same book";

    // Closing an unchanged book's window closes the book.
    BookFrame::FramesOf(*book).front()->close();
    // Only the untitled book is left; the closed book's pointers are not used from here on.
    EXPECT_EQ(OpenBooks(*app), std::vector<Book*>{untitled});
    app->ExitInstance();
}

TEST(BookFrame, AChangedBookAsksBeforeItsWindowCloses)
{
    AppTestEnvironment env;
    auto app = env.StartProgram();
    ASSERT_TRUE(app);
    const QString path = WriteTwoChapterBook(env.m_dir);
    auto* book = dynamic_cast<Book*>(app->OpenDocumentFile(CString(path)));
    ASSERT_TRUE(book);
    BookFrame* frame = BookFrame::FramesOf(*book).front();
    // Puts chapter 1 in front of chapter 0, so the order becomes two.dnd, one.dnd. This is the
    // change that makes the book ask.
    book->MoveChapters({1}, 0);
    frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("guide.dnb *"));

    // Queued first, because close() asks before it returns.
    env.m_boxes.Answer(IDCANCEL);
    frame->close();
    EXPECT_EQ(env.m_boxes.GetShownIds(), std::vector<UINT>{kAskToSave});
    // ASSERT, because the book's frame is used and closed again below.
    ASSERT_EQ(OpenBooks(*app), std::vector<Book*>{book}) << "Cancel keeps the book";
    EXPECT_TRUE(frame->isVisible());

    env.m_boxes.Answer(IDYES);
    frame->close();
    EXPECT_TRUE(OpenBooks(*app).empty());
    // A second Book loaded from the path shows what reached the disk, not what the program held in
    // memory.
    Book saved;
    ASSERT_TRUE(saved.LoadBookFile(CString(path)));
    ASSERT_EQ(saved.GetChapterCount(), 2);
    EXPECT_EQ(saved.GetChapter(0)->GetTitle(), CString(u"two.dnd")) << "Yes saved the new order";
    app->ExitInstance();
}

TEST(BookFrame, PrintSetupGivesTheCurrentPrinterItsPaperFromThenOn)
{
    AppTestEnvironment env;
    auto app = env.StartProgram();
    ASSERT_TRUE(app);
    VCSystemPrinters::Printer office;
    office.name = CString(u"Office");
    office.paperWidth = 612;
    office.paperHeight = 792;
    // The lambda holds a copy of office, so later changes to the variable reach the program only
    // through another SetSource.
    VCSystemPrinters::SetSource([office] { return office; });
    // Stands in for the dialog: it edits the printer it is handed, and its result says whether the
    // user accepted.
    VCPrintSetupDialog::SetRunner([](VCSystemPrinters::Printer& printer, CString&) {
        EXPECT_EQ(printer.name, CString(u"Office"));
        // A5 landscape.
        printer.paperWidth = 595;
        printer.paperHeight = 420;
        return true;
    });
    VUICommandBars::DispatchCommand(*app->GetMainFrame(), kPrintSetup);
    ASSERT_TRUE(VCSystemPrinters::GetCurrentPrinter());
    EXPECT_EQ(VCSystemPrinters::GetCurrentPrinter()->paperWidth, 595);
    // The paper is now 595 wide and 420 high, wider than high, where the source's 612 by 792 was
    // upright.
    EXPECT_TRUE(VCSystemPrinters::CreateCurrentPrinter()->IsLandscape()) << "printing takes the paper chosen";

    // Cancel changes nothing; another printer keeps its own paper.
    VCPrintSetupDialog::SetRunner([](VCSystemPrinters::Printer& printer, CString&) {
        // An edit made before cancelling, which must not reach the current printer.
        printer.paperWidth = 1;
        return false;
    });
    VUICommandBars::DispatchCommand(*app->GetMainFrame(), kPrintSetup);
    EXPECT_EQ(VCSystemPrinters::GetCurrentPrinter()->paperWidth, 595);
    // Only the name changes, so the paper is still 612 wide. The 595 was chosen for Office and
    // must not follow to Hall.
    office.name = CString(u"Hall");
    VCSystemPrinters::SetSource([office] { return office; });
    EXPECT_EQ(VCSystemPrinters::GetCurrentPrinter()->paperWidth, 612);

    // These settings are static and outlive the app, so they are cleared for the tests that follow
    // in the same process.
    VCSystemPrinters::SetChosenSetup(std::nullopt);
    VCSystemPrinters::SetSource({});
    VCPrintSetupDialog::SetRunner({});
    app->ExitInstance();
}
