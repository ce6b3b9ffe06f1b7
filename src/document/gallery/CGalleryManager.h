#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;

// The register of the document's photo galleries, with the folder their
// cached pictures go to.
class CGalleryManager
{
public:
    CGalleryManager(DornelDoc* document, const CString& cacheFolder)
        : m_pDocument(document), m_strCacheFolder(cacheFolder)
    {
    }

    DornelDoc* GetDocument() const { return m_pDocument; }
    const CString& GetCacheFolder() const { return m_strCacheFolder; }

private:
    DornelDoc* m_pDocument;
    CString m_strCacheFolder;
};
