#pragma once

#include "web/publish/WebFileTreeItemHyperlink.h"

class HyperlinkTree;
class NavBarObject;

// A file an entry of a navigation bar's own links points to.
class WebFileTreeItemCustomNavBarHyperlinkedFile : public WebFileTreeItemHyperlink
{
    DECLARE_DYNAMIC(WebFileTreeItemCustomNavBarHyperlinkedFile)

public:
    static constexpr UINT IdsDescription = 6300;

    WebFileTreeItemCustomNavBarHyperlinkedFile(DornelDoc* document, NavBarObject* bar, HyperlinkTree* entry);

    Hyperlink* GetHyperlink() const override;
    CString GetDescription() const override;

private:
    NavBarObject* m_pBar;
    HyperlinkTree* m_pEntry;
};
