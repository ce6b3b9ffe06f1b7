#pragma once

#include "platform/mfc/CObject.h"

class IDornelDoc;

// The object of the update hints that tell of re-flowed pages: which pages
// of which list, by document-wide index.
class PagesHint : public CObject
{
public:
    PagesHint(IDornelDoc* document, bool master, int firstPage, int pageCount)
        : m_pDocument(document), m_bMaster(master), m_nFirstPage(firstPage), m_nPageCount(pageCount)
    {
    }

    IDornelDoc* m_pDocument;
    bool m_bMaster;
    int m_nFirstPage;
    int m_nPageCount;
};
