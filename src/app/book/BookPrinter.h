#pragma once

#include <utility>
#include <vector>

#include "print/PrintEngine.h"

class IPrintBook;
class VCPrinter;
struct VCPrintChoices;

// Prints the chapters of a book one after another as one publication:
// page numbers run on from chapter to chapter, a chapter that would start
// on the wrong side gets a blank page before it, and each chapter's output
// file is named after the one chosen for the whole book.
class BookPrinter : public PrintEngine
{
public:
    static constexpr UINT kIdsChapterMissing = 1476;
    static constexpr UINT kIdsChapterFileName = 4664;
    // The views are told that printing changed the document's state.
    static constexpr LONG kHintPrinted = 28;

    BookPrinter(IPrintBook& book, std::vector<int> chosenChapters);
    ~BookPrinter() override;

    // The book's pages: the runs of the chosen chapters, the chapters a
    // blank page follows, and the number of pages in all.
    struct BookPages
    {
        std::vector<std::pair<int, int>> ranges;
        std::vector<int> blankAfter;
        int pageCount = 0;
    };
    static BookPages BuildBookPages(const IPrintBook& book, const std::vector<int>& chosen);

    // Asks the print dialog once and prints the book's chapters with its
    // choices.
    void PrintBook();

    DornelDoc* GetPrintDocument() override { return m_pChapterDocument; }
    int GetPageNumberOffset() const override { return m_nPageOffset; }
    // The book's file with the chapter's number after its title.
    CString MakePrintFileName(const CString& name) override;
    // The file chosen once for the whole book.
    bool AskPrintFileName(CString& name, bool postscript, bool metafile) override;

protected:
    std::unique_ptr<VCPrintDevice> CreatePrintDevice(const VCPrintChoices& choices) override;
    std::unique_ptr<IPrintProgress> CreateProgress() override;
    // Message 1476 with the chapter's title.
    virtual void ReportMissingChapter(const CString& title);

private:
    // The chapter's open document, else its file opened (opened says so);
    // null when it cannot be had.
    DornelDoc* AcquireChapter(int chapter, bool& opened);
    void PrintChapter(bool blankAfter, const VCPrintChoices& choices, VCPrinter& printer);

    IPrintBook& m_rBook;
    std::vector<int> m_ChosenChapters;
    DornelDoc* m_pChapterDocument = nullptr;
    int m_nPageOffset = 0;
    int m_nChapterIndex = 0;
    CString m_strBookFileName;
};
