#pragma once

#include "web/sitecheck/errors/WebSitePageError.h"

class WebTree;

// A page that no link of another page leads to.
class WebSiteErrorUnreachablePage : public WebSitePageError
{
public:
    WebSiteErrorUnreachablePage(DornelDoc* document, bool active, Spread* spread, WebTree* sitePage);

    int GetKind() const override { return 3; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool HasPrimaryFix() const override { return false; }
};
