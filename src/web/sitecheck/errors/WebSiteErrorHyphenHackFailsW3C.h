/*
 * Declares a problem of the whole site, so it takes no spread, page or object; a primary fix is
 * its one remedy, since CanEdit answers false.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteError.h"

// The <WBR> tags written after hyphens, which fail validation.
class WebSiteErrorHyphenHackFailsW3C : public WebSiteError
{
public:
    WebSiteErrorHyphenHackFailsW3C(DornelDoc* document, bool active);

    int GetKind() const override { return 24; }
    int GetGroup() const override { return 2; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    bool CanEdit() const override { return false; }
};
