#pragma once

#include "web/sitecheck/errors/WebSiteError.h"

// No page of the site uses the index file name in the site's root folder.
class WebSiteErrorNoIndexFileInRoot : public WebSiteError
{
public:
    WebSiteErrorNoIndexFileInRoot(DornelDoc* document, bool active);

    int GetKind() const override { return 1; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
protected:
    int Retest() override;
};
