/*
 * Declares a form problem of kind 31 in group 3 that has both a direct fix and an edit action.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteFormObjectError.h"

class WebFormObject;

// A CAPTCHA on a form not sent through the web-resources service.
class WebSiteErrorCaptchaWithoutResources : public WebSiteFormObjectError
{
public:
    WebSiteErrorCaptchaWithoutResources(DornelDoc* document, bool active, Spread* spread, WebFormObject* form);

    int GetKind() const override { return 31; }
    int GetGroup() const override { return 3; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
protected:
    // Gives 1 or 0 and never -1, so each completed edit updates the fixed flag.
    int Retest() override;
};
