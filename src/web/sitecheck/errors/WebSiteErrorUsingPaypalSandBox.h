/*
 * Declares a problem of the document as a whole, kind 27 in group 3. It adds a fix and an editor,
 * and leaves the retest to WebSiteError.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteError.h"

// PayPal objects while the e-commerce settings use the PayPal Sandbox.
class WebSiteErrorUsingPaypalSandBox : public WebSiteError
{
public:
    WebSiteErrorUsingPaypalSandBox(DornelDoc* document, bool active);

    int GetKind() const override { return 27; }
    int GetGroup() const override { return 3; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
};
