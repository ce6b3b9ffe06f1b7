#pragma once

#include "web/sitecheck/errors/WebSiteError.h"

// A problem of one page of the site: its spread, its node in the site
// tree, or both (an HTML page exists only as a node).
class WebSitePageError : public WebSiteError
{
public:
    WebSitePageError(DornelDoc* document, bool active, Spread* spread, WebTree* sitePage);

    bool IsSameError(const WebSiteError& other) const override;
    Spread* GetSpread() const override { return m_pSpread; }
    WebTree* GetSitePage() const override { return m_pSitePage; }
    bool CanDisplay() const override;
    void Display(StoryNavigator& navigator) override;
    bool CanEdit() const override;
    bool IsSiteWide() const override;

protected:
    // The page's name: the document's for a spread, else the node's.
    CString GetPageName() const;

    Spread* m_pSpread;
    WebTree* m_pSitePage;
};
