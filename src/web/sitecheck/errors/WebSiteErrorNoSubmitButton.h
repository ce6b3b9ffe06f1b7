/*
 * Declares a form problem that has to be solved by hand. The primary fix is turned off, and
 * editing falls to the wizard command inherited from WebSiteFormObjectError.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteFormObjectError.h"

class WebFormObject;

// A form with no control that submits it.
class WebSiteErrorNoSubmitButton : public WebSiteFormObjectError
{
public:
    WebSiteErrorNoSubmitButton(DornelDoc* document, bool active, Spread* spread, WebFormObject* form);

    int GetKind() const override { return 28; }
    int GetGroup() const override { return 3; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool HasPrimaryFix() const override { return false; }
protected:
    int Retest() override;
};
