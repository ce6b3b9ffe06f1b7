#pragma once

#include "web/sitemanager/WebResourceListItemHyperlink.h"

class WebTreeExternalLink;

// The file an off-site entry of the site tree links to.
class WebResourceListItemOffsitePage : public WebResourceListItemHyperlink
{
    DECLARE_DYNAMIC(WebResourceListItemOffsitePage)

public:
    static constexpr UINT IdsUsage = 6324;

    WebResourceListItemOffsitePage(DornelDoc* document, WebTreeExternalLink* node);

    Hyperlink* GetHyperlink() const override;
    void GetUsage(CString& usage) const override;
    // The replacement link in a ModifyOffsiteLinkCmd.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread*) const override { return false; }
    Spread* GetSpread() const override { return nullptr; }

private:
    WebTreeExternalLink* m_pNode;
};
