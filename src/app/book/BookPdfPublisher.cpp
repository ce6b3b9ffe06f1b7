/*
 * Writes chapters of a book into one PDF file. Publish borrows the style source's document, loads
 * the stored settings, adds the page ranges worked out by BookPrinter and passes both to
 * PublishWith. That asks for options and a file name, then feeds the chapters one by one to a
 * single PublishPDF object while a page offset in the shared settings grows. The outcome travels
 * back to Publish, which stores the settings only after a written file.
 */
#include "app/book/BookPdfPublisher.h"

#include <algorithm>

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>

#include "app/book/BookPrinter.h"
#include "commands/pages/InsertPageCmd.h"
#include "document/DornelDoc.h"
#include "document/print/IPrintBook.h"
#include "pdf/PublishPDF.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/ui/PublishPDFStatusDlg.h"
#include "pdf/ui/PublishPDFWindows.h"
#include "pdf/ui/PublishPdfPropertySheet.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// The book is held by reference and must outlive the publisher; the chapter list is taken over as
// the publisher's own.
BookPdfPublisher::BookPdfPublisher(IPrintBook& book, std::vector<int> chosenChapters, int styleSource,
                                   const CString& bookPath, QWidget* parent)
    : m_rBook(book), m_Chosen(std::move(chosenChapters)), m_nStyleSource(styleSource), m_strBookPath(bookPath),
      m_pParent(parent)
{
}

DornelDoc* BookPdfPublisher::AcquireChapter(int chapter, bool& opened)
{
    // The flag becomes true only when this call loaded the chapter. The caller must then hand it
    // to CloseChapter, while a document that was already open is left alone.
    opened = false;
    if (DornelDoc* open = m_rBook.FindOpenChapter(chapter))
        return open;
    DornelDoc* document = m_rBook.OpenChapter(chapter);
    opened = document != nullptr;
    return document;
}

bool BookPdfPublisher::Publish()
{
    const int chapters = m_rBook.GetChapterCount();
    if (chapters == 0)
        return false;
    // A style source no longer in the book: the first chapter stands in.
    const int source = m_nStyleSource >= 0 && m_nStyleSource < chapters ? m_nStyleSource : 0;
    bool sourceOpened = false;
    DornelDoc* styleDocument = AcquireChapter(source, sourceOpened);
    if (!styleDocument)
        return false;
    PublishPDFSettings settings(LoadResString(kIdsPdfSettings));
    VCRegistry* user = VCAppRegistry::User();
    if (user)
        settings.LoadSettings(*user);
    const BookPrinter::BookPages pages = BookPrinter::BuildBookPages(m_rBook, m_Chosen);
    // Filled in after the load, so that the ranges and the total describe this book whatever the
    // registry held.
    settings.m_PageRanges = pages.ranges;
    settings.m_nTotalPageCount = pages.pageCount;

    const Outcome outcome = PublishWith(styleDocument, settings);
    // The sheet edits the same settings object, so a cancelled or abandoned run must not reach the
    // registry.
    if (outcome == Outcome::Written && user)
        settings.SaveSettings(*user);
    // PublishWith uses this document for the whole run, so it is closed only after the return,
    // whichever outcome came back.
    if (sourceOpened)
        m_rBook.CloseChapter(styleDocument);
    return outcome == Outcome::Written;
}

BookPdfPublisher::Outcome BookPdfPublisher::PublishWith(DornelDoc* styleDocument, PublishPDFSettings& settings)
{
    {
        // The inner scope destroys the sheet before the file chooser opens.
        PublishPdfPropertySheet sheet(settings, m_pParent, true);
        if (sheet.DoModal() != IDOK)
            return Outcome::Cancelled;
    }
    CString path;
    if (!PublishPDFWindows::ChooseFile(CString(QFileInfo(m_strBookPath.ToQString()).completeBaseName()), CString(),
                                       path, m_pParent))
        return Outcome::Cancelled;
    // Ranges become single page numbers: (1,3) and (7,8) give 1, 2, 3, 7, 8. The list stays empty
    // when the whole book is published.
    settings.m_PageList.clear();
    if (settings.m_bPageRangesOnly)
        for (const auto& [first, last] : settings.m_PageRanges)
            for (int number = first; number <= last; ++number)
                settings.m_PageList.push_back(number);

    PublishPDFStatusDlg status(m_pParent);
    PublishPDF publish(styleDocument, settings, &status);
    // The same path is tried until it can be begun or the user declines, which gives time to free
    // a file that is in use.
    while (!publish.BeginDocument(path))
        if (!PublishPDFWindows::AskRetry(path, m_pParent))
            return Outcome::Cancelled;
    // Computed again for the list of chapters that a blank page follows; the ranges are already in
    // the settings.
    const BookPrinter::BookPages pages = BookPrinter::BuildBookPages(m_rBook, m_Chosen);
    settings.m_nPageOffset = 0;
    bool going = true;
    for (int i = 0; i < m_rBook.GetChapterCount(); ++i) {
        const bool blankAfter = Contains(pages.blankAfter, i);
        int count = m_rBook.GetChapterPageCount(i);
        // A chapter that is not written still runs through the rest of the loop body, so the pages
        // after it keep their numbers in the book.
        if (going && (!settings.m_bPageRangesOnly || Contains(m_Chosen, i))) {
            bool opened = false;
            DornelDoc* document = AcquireChapter(i, opened);
            if (!document) {
                CString text;
                text.Format(LoadResString(kIdsChapterMissing), m_rBook.GetChapterTitle(i));
                MessageBoxService::ShowText(kIdsChapterMissing, text, MB_OK | MB_ICONWARNING, m_pParent);
                // The publisher goes without finishing: the previous file stays.
                return Outcome::Abandoned;
            }
            // The document's own count replaces the one the book reported. It is read before the
            // blank page goes in, because that page is added separately to the offset.
            count = document->GetPageCount();
            // The blank page is the chapter's own for this file only.
            const Kernel::CPtr<DocumentCmd> blank(new InsertPageCmd(document, nullptr, document->GetNumPages(), -1,
                                                                    InsertPageCmd::CopyObjects, 1, true));
            if (blankAfter)
                blank->Do();
            // One publisher serves all chapters; only its current document changes.
            publish.SetDocument(document);
            // A cancel or a failure writes no further chapter; the file
            // ends with what was written.
            going = publish.WritePages();
            // The result of WritePages is kept in going rather than acted on at once, so the blank
            // page is taken out and the chapter closed after a cancel too.
            if (blankAfter)
                blank->Undo();
            if (opened)
                m_rBook.CloseChapter(document);
        }
        // A six-page chapter with a blank page after it moves the offset from 0 to 7, so the next
        // chapter starts on page 8. A negative count adds nothing.
        settings.m_nPageOffset += std::max(count, 0) + (blankAfter ? 1 : 0);
    }
    // Runs after a cancel as well, and its result alone decides between Written and Abandoned.
    const bool finished = publish.EndDocument();
    PublishPDFWindows::ShowResult(publish, settings, path, finished, m_pParent);
    return finished ? Outcome::Written : Outcome::Abandoned;
}
