#pragma once

#include "web/sitemanager/WebResourceListItem.h"

// A file the user added to the site's own resource list.
class WebResourceListItemSiteResource : public WebResourceListItem
{
    DECLARE_DYNAMIC(WebResourceListItemSiteResource)

public:
    static constexpr UINT IdsUsage = 6669;

    WebResourceListItemSiteResource(DornelDoc* document, int index);

    int GetIndex() const { return m_nIndex; }

    VorelGDI::DocResource* GetResource() const override;
    void GetUsage(CString& usage) const override;
    // File resources only: the entry takes the new resource; anything else
    // changes nothing and gives no row.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread*) const override { return false; }
    Spread* GetSpread() const override { return nullptr; }

private:
    int m_nIndex;
};
