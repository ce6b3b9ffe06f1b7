#pragma once

#include "web/sitemanager/WebResourceListItem.h"

// The site's favourites icon.
class WebResourceListItemFavIcon : public WebResourceListItem
{
    DECLARE_DYNAMIC(WebResourceListItemFavIcon)

public:
    static constexpr UINT IdsUsage = 6207;

    explicit WebResourceListItemFavIcon(DornelDoc* document);

    VorelGDI::DocResource* GetResource() const override;
    void GetUsage(CString& usage) const override;
    // File resources only: a new icon of the resource and the current
    // icon's output file; anything else changes nothing and gives no row.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread*) const override { return false; }
    Spread* GetSpread() const override { return nullptr; }
};
