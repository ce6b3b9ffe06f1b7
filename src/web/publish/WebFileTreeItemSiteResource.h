#pragma once

#include "web/publish/WebFileTreeItemNamedResource.h"

class ResourceOutputPair;

// A file the user added to the site: one entry of the site resource list.
class WebFileTreeItemSiteResource : public WebFileTreeItemNamedResource
{
    DECLARE_DYNAMIC(WebFileTreeItemSiteResource)

public:
    static constexpr UINT IdsDescription = 6669;

    WebFileTreeItemSiteResource(DornelDoc* document, ResourceOutputPair* entry);

    ResourceOutputPair* GetEntry() const { return m_pEntry; }

    CString GetDescription() const override;
    bool CanDelete(bool) const override { return true; }
    int GetImage() const override { return 12; }

private:
    ResourceOutputPair* m_pEntry;
};
