#pragma once

#include "web/sitemanager/WebResourceListItemHyperlink.h"

// The file a page redirects to.
class WebResourceListItemRedirect : public WebResourceListItemHyperlink
{
    DECLARE_DYNAMIC(WebResourceListItemRedirect)

public:
    static constexpr UINT IdsUsage = 6623;

    WebResourceListItemRedirect(DornelDoc* document, Spread* spread);

    Hyperlink* GetHyperlink() const override;
    void GetUsage(CString& usage) const override;
    // A page-properties change of the redirect, keeping its delay.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread* spread) const override { return spread && spread == m_pSpread; }
    Spread* GetSpread() const override { return m_pSpread; }

private:
    Spread* m_pSpread;
};
