/*
 * Prints many documents as one job by presenting them in turn to the print engine it derives from.
 * PrintBook shows the print sheet once and then, before each chapter, sets the current document,
 * page offset and chapter index, which the overrides report while PrintChapter runs the engine.
 * BuildBookPages works out the numbering beforehand from the page counts the book gives, and the
 * PDF publisher uses it too. Chapters opened for the job are closed again, and those already open
 * stay open.
 */
#include "app/book/BookPrinter.h"

#include <algorithm>

#include <QCursor>
#include <QGuiApplication>

#include "app/CMainFrame.h"
#include "app/CPrintingDialog.h"
#include "app/DornelApp.h"
#include "dialogs/print/PrintPropertySheet.h"
#include "commands/pages/InsertPageCmd.h"
#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "document/print/IPrintBook.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/VCQtPrintDevice.h"
#include "platform/ui/services/VCSystemPrinters.h"

namespace {

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Null when there is no application or main frame; dialogs then open without a parent.
QWidget* MainWindow()
{
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    return frame ? frame->GetWidget() : nullptr;
}

// Background work of a chapter held for as long as it prints.
class SuspendedWork
{
public:
    // The document must outlive this object, whose destructor calls it again.
    explicit SuspendedWork(DornelDoc* document) : m_pDocument(document)
    {
        m_pDocument->SuspendBackgroundWork(true, true, false);
    }
    ~SuspendedWork() { m_pDocument->ResumeBackgroundWork(); }
    // A copy would resume the work a second time for a single suspension.
    SuspendedWork(const SuspendedWork&) = delete;
    SuspendedWork& operator=(const SuspendedWork&) = delete;

private:
    DornelDoc* m_pDocument;
};

} // namespace

BookPrinter::BookPrinter(IPrintBook& book, std::vector<int> chosenChapters)
    : m_rBook(book), m_ChosenChapters(std::move(chosenChapters))
{
}

BookPrinter::~BookPrinter() = default;

BookPrinter::BookPages BookPrinter::BuildBookPages(const IPrintBook& book, const std::vector<int>& chosen)
{
    BookPages pages;
    const int chapters = book.GetChapterCount();
    // The page number the next chapter would start on, counted from 1 over the whole book.
    int next = 1;
    for (int i = 0; i < chapters; ++i) {
        const int count = std::max(book.GetChapterPageCount(i), 0);
        // An unchosen chapter adds no range but still uses up its numbers. An empty one is left
        // out because its range would end before it starts.
        if (Contains(chosen, i) && count > 0)
            pages.ranges.emplace_back(next, next + count - 1);
        next += count;
        if (book.GetAddBlankPages() && i + 1 < chapters) {
            // Start side 1 wants an odd first page and 2 an even one; with other values no blank
            // page is added. Nothing follows the last chapter, so it is not tested.
            const bool wrongSide =
                (book.GetStartSide() == 1 && next % 2 == 0) || (book.GetStartSide() == 2 && next % 2 == 1);
            // With start side 1 and chapters of 3, 2 and 4 pages, the first takes 1-3 and leaves
            // 4, so a blank page follows it. The second takes 5-6 and the third 7-10 without a
            // blank between them, and the total is 10.
            if (wrongSide) {
                pages.blankAfter.push_back(i);
                // The blank page counts in the total but belongs to no range.
                ++next;
            }
        }
    }
    pages.pageCount = next - 1;
    return pages;
}

CString BookPrinter::MakePrintFileName(const CString& name)
{
    // The index counts from 0 and the name from 1. Skipped chapters advance the index too, so the
    // number is the chapter's place in the book: the third gets 3 even if it is the only one
    // printed.
    const CString title =
        SanitizeFileName(FormatResource(kIdsChapterFileName, FileTitleOf(name), m_nChapterIndex + 1));
    return WithFileTitle(name, title);
}

bool BookPrinter::AskPrintFileName(CString& name, bool, bool)
{
    // No dialog appears here, since PrintBook settles the name before the first chapter; the two
    // flags are ignored.
    name = m_strBookFileName;
    return true;
}

std::unique_ptr<VCPrintDevice> BookPrinter::CreatePrintDevice(const VCPrintChoices& choices)
{
    return std::make_unique<VCQtPrintDevice>(choices.printerName);
}

std::unique_ptr<IPrintProgress> BookPrinter::CreateProgress()
{
    return std::make_unique<CPrintingDialog>(MainWindow());
}

void BookPrinter::ReportMissingChapter(const CString& title)
{
    if (CWinApp* app = CWinApp::Get())
        app->DoMessageBox(FormatResource(kIdsChapterMissing, title), MB_OK | MB_ICONWARNING,
                          kIdsChapterMissing);
}

DornelDoc* BookPrinter::AcquireChapter(int chapter, bool& opened)
{
    opened = false;
    if (DornelDoc* open = m_rBook.FindOpenChapter(chapter))
        return open;
    DornelDoc* document = m_rBook.OpenChapter(chapter);
    opened = document != nullptr;
    // The failure is reported here, so callers only have to stop.
    if (!document)
        ReportMissingChapter(m_rBook.GetChapterTitle(chapter));
    return document;
}

void BookPrinter::PrintChapter(bool blankAfter, const VCPrintChoices& choices, VCPrinter& printer)
{
    // PrintBook must have set this pointer; the engine gets the same document through
    // GetPrintDocument.
    DornelDoc* document = m_pChapterDocument;
    {
        // Declared before the blank page command and so destroyed after it: background work stays
        // held while the page is inserted, printed and removed.
        SuspendedWork suspended(document);
        // The blank page is the chapter's own for this print only.
        const Kernel::CPtr<DocumentCmd> blank(new InsertPageCmd(document, nullptr, document->GetPageCount(),
                                                                -1, InsertPageCmd::CopyObjects, 1, true));
        if (blankAfter)
            blank->Do();
        Print(choices, printer);
        // Taken out before the views are updated, so they do not redraw with the extra page.
        if (blankAfter)
            blank->Undo();
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        document->UpdateAllViews(nullptr, kHintPrinted, nullptr);
        QGuiApplication::restoreOverrideCursor();
    }
}

void BookPrinter::PrintBook()
{
    // Only tests that a current printer can be had; the printer used below comes from the sheet.
    const std::unique_ptr<VCPrinter> current = VCSystemPrinters::CreateCurrentPrinter();
    if (!current) {
        ShowMessage(kIdsCouldNotStart);
        return;
    }
    const int first = m_rBook.GetCurrentChapter();
    // A book without chapters has nothing to print.
    if (first < 0 || first >= m_rBook.GetChapterCount())
        return;
    bool firstOpened = false;
    DornelDoc* firstDocument = AcquireChapter(first, firstOpened);
    if (!firstDocument)
        return;

    const BookPages pages = BuildBookPages(m_rBook, m_ChosenChapters);
    // The sheet goes before the chapter it shows.
    {
        PrintPropertySheet sheet(firstDocument, true, true, MainWindow());
        // The sheet shows a single chapter, so it is given the ranges and page total of the whole
        // book.
        sheet.SetSelectedPageRanges(pages.ranges);
        sheet.SetNumPages(pages.pageCount);
        sheet.SetDocumentName(m_rBook.GetChapterTitle(first));
        const INT_PTR answer = sheet.DoModal();
        // Saving the settings is an answer of its own: the resolution goes into the chapter's
        // print information and nothing is printed.
        if (answer == PrintPropertySheet::kSaveSettings) {
            if (DNDocPrintInfo* printInfo = firstDocument->GetPrintInfo())
                sheet.SetDPI(*printInfo);
            firstDocument->UpdateAllViews(nullptr, kHintPrinted, nullptr);
        }
        if (answer == IDOK && sheet.GetCurrentPrinter()) {
            const VCPrintChoices choices = sheet.GetChoices();
            VCPrinter* printer = sheet.GetCurrentPrinter();
            bool go = true;
            // Cleared so that a name from an earlier run cannot carry over into a job that goes to
            // the printer.
            m_strBookFileName.Empty();
            if (choices.printTo != VCPrintChoices::ToPrinter) {
                m_strBookFileName = choices.outputFile;
                // No file named in the sheet means asking for one now; a refusal clears go and the
                // loop does not run.
                if (m_strBookFileName.IsEmpty())
                    go = ChooseOutputFile(m_strBookFileName, printer->IsPostscript(), false);
            }
            m_nPageOffset = 0;
            m_nChapterIndex = 0;
            const int chapters = m_rBook.GetChapterCount();
            for (int i = 0; go && i < chapters; ++i) {
                const bool blankAfter = Contains(pages.blankAfter, i);
                int count = m_rBook.GetChapterPageCount(i);
                if (choices.rangeType != VCPrintChoices::RangeChosen || Contains(m_ChosenChapters, i)) {
                    bool opened = false;
                    // The chapter behind the sheet is used again with opened left false, so the
                    // loop does not close it while the sheet still needs it.
                    DornelDoc* document = i == first ? firstDocument : AcquireChapter(i, opened);
                    // A chapter that cannot be had ends the job; those before it are already
                    // printed.
                    if (!document)
                        break;
                    m_pChapterDocument = document;
                    PrintChapter(blankAfter, choices, *printer);
                    // Read after PrintChapter has removed the blank page, which is therefore added
                    // on its own below.
                    count = document->GetPageCount();
                    // Cleared before the chapter may be closed, so GetPrintDocument cannot return
                    // a closed document.
                    m_pChapterDocument = nullptr;
                    if (opened)
                        m_rBook.CloseChapter(document);
                }
                // Three pages and a blank one move the offset from 0 to 4, so the next chapter
                // starts on page 5. Skipped chapters count in the same way.
                m_nPageOffset += std::max(count, 0) + (blankAfter ? 1 : 0);
                ++m_nChapterIndex;
            }
        }
    }
    if (firstOpened)
        m_rBook.CloseChapter(firstDocument);
}
