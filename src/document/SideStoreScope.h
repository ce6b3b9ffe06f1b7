#pragma once

#include "document/DornelDoc.h"

// The document answers a package pass's side store for as long as the pass
// runs.
class SideStoreScope
{
public:
    SideStoreScope(DornelDoc* document, VCSideStore* store) : m_pDocument(document)
    {
        if (m_pDocument)
            m_pDocument->SetSideStore(store);
    }
    ~SideStoreScope()
    {
        if (m_pDocument)
            m_pDocument->SetSideStore(nullptr);
    }
    SideStoreScope(const SideStoreScope&) = delete;
    SideStoreScope& operator=(const SideStoreScope&) = delete;

private:
    DornelDoc* m_pDocument;
};
