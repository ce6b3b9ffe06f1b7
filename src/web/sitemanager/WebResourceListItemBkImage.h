#pragma once

#include "web/sitemanager/WebResourceListItem.h"

// The picture of a page's or master page's web background.
class WebResourceListItemBkImage : public WebResourceListItem
{
    DECLARE_DYNAMIC(WebResourceListItemBkImage)

public:
    static constexpr UINT IdsUsage = 6014;

    WebResourceListItemBkImage(DornelDoc* document, Spread* spread);

    VorelGDI::DocResource* GetResource() const override;
    // The base test and the same spread.
    bool IsSameAs(const WebResourceListItem* other) const override;
    void GetUsage(CString& usage) const override;
    // A copy of the background with the new picture, in an
    // UpdatePageBkgndCmd.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool CanResample() const override { return true; }
    bool IsOnSpread(const Spread* spread) const override { return spread && spread == m_pSpread; }
    Spread* GetSpread() const override { return m_pSpread; }

private:
    Spread* m_pSpread;
};
