#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

// An HTML text frame or table that crosses the edge of its page.
class WebSiteErrorDrawObjectOverlapsPageBoundary : public WebSiteDrawObjectError
{
public:
    WebSiteErrorDrawObjectOverlapsPageBoundary(DornelDoc* document, bool active, Spread* spread, DrawObject* object);

    int GetKind() const override { return 15; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    bool CanEdit() const override { return false; }
};
