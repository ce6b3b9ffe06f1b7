#pragma once

#include "web/sitecheck/errors/WebSitePageError.h"

class WebTree;

// A page other than the home page uses the index file name in the root
// folder.
class WebSiteErrorIndexFileIsNotHomepage : public WebSitePageError
{
public:
    WebSiteErrorIndexFileIsNotHomepage(DornelDoc* document, bool active, Spread* spread, WebTree* sitePage);

    int GetKind() const override { return 2; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
};
