#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;

// Opens a PDF file into a document (a temporary one the caller made): the
// importer lives above the document. With none installed nothing opens.
class IPdfPageImport
{
public:
    virtual ~IPdfPageImport() = default;

    // All pages for a page index below 0, else that one page. False when
    // the file cannot be imported (the user has been told why) or the user
    // cancels: a file refused before its pages are read leaves the document
    // as it was, one that fails while they are read leaves them as far as
    // they came.
    virtual bool OpenPdf(DornelDoc& document, const CString& path, int pageIndex) = 0;

    static IPdfPageImport* Get();
    // Not owned; null removes it.
    static void Set(IPdfPageImport* import);
};
