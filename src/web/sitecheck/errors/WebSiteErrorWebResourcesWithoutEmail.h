/*
 * Declares the missing address problem, kind 32 in group 3. It turns the primary fix off and
 * replaces the inherited form wizard with another editor, so the user can enter the address.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteFormObjectError.h"

class WebFormObject;

// A form sent through the web-resources service without an address.
class WebSiteErrorWebResourcesWithoutEmail : public WebSiteFormObjectError
{
public:
    WebSiteErrorWebResourcesWithoutEmail(DornelDoc* document, bool active, Spread* spread, WebFormObject* form);

    int GetKind() const override { return 32; }
    int GetGroup() const override { return 3; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool HasPrimaryFix() const override { return false; }
    void CreateEditCommand() override;
protected:
    int Retest() override;
};
