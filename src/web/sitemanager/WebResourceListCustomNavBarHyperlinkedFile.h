#pragma once

#include "web/sitemanager/WebResourceListItemHyperlink.h"

class HyperlinkTree;
class NavBarObject;

// A file linked from an entry of a navigation bar's own link tree.
class WebResourceListCustomNavBarHyperlinkedFile : public WebResourceListItemHyperlink
{
    DECLARE_DYNAMIC(WebResourceListCustomNavBarHyperlinkedFile)

public:
    static constexpr UINT IdsUsage = 6300;

    WebResourceListCustomNavBarHyperlinkedFile(DornelDoc* document, NavBarObject* bar, HyperlinkTree* node);

    Hyperlink* GetHyperlink() const override;
    void GetUsage(CString& usage) const override;
    // The replacement link in a HyperlinkTreeCmd on the bar.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread* spread) const override;
    Spread* GetSpread() const override;
    DrawObject* GetDisplayObject() const override;

private:
    NavBarObject* m_pBar;
    HyperlinkTree* m_pNode;
};
