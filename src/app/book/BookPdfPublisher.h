#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class IPrintBook;
class PublishPDFSettings;
class QWidget;

// Publishes a book as one PDF file: the chapters one after another with
// running page numbers, a blank page where a chapter would start on the
// wrong side, the publishing sheet's choices taken from the style source.
// A missing chapter abandons the run and the previous file stays.
class BookPdfPublisher
{
public:
    static constexpr UINT kIdsPdfSettings = 4913;
    static constexpr UINT kIdsChapterMissing = 1476;

    // The chapters chosen in the book window, in book order; the style
    // source is the chapter whose document gives the settings.
    BookPdfPublisher(IPrintBook& book, std::vector<int> chosenChapters, int styleSource, const CString& bookPath,
                     QWidget* parent);

    // True when the file was written.
    bool Publish();

private:
    enum class Outcome
    {
        Cancelled,
        Abandoned,
        Written,
    };
    // The chapter's open document, else its file loaded (opened says so).
    DornelDoc* AcquireChapter(int chapter, bool& opened);
    Outcome PublishWith(DornelDoc* styleDocument, PublishPDFSettings& settings);

    IPrintBook& m_rBook;
    std::vector<int> m_Chosen;
    int m_nStyleSource;
    CString m_strBookPath;
    QWidget* m_pParent;
};
