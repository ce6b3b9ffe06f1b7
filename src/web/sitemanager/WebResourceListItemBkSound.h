#pragma once

#include "web/sitemanager/WebResourceListItem.h"

// The sound a page plays in the background.
class WebResourceListItemBkSound : public WebResourceListItem
{
    DECLARE_DYNAMIC(WebResourceListItemBkSound)

public:
    static constexpr UINT IdsUsage = 6015;

    WebResourceListItemBkSound(DornelDoc* document, Spread* spread);

    VorelGDI::DocResource* GetResource() const override;
    // The base test and the same spread.
    bool IsSameAs(const WebResourceListItem* other) const override;
    void GetUsage(CString& usage) const override;
    // File resources only: the page's sound with the new resource, keeping
    // its output file and loop setting.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread* spread) const override { return spread && spread == m_pSpread; }
    Spread* GetSpread() const override { return m_pSpread; }

private:
    Spread* m_pSpread;
};
