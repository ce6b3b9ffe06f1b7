/*
 * Declares a problem attached to a form instead of a drawn object, which is why it derives from
 * WebSiteFormObjectError; it switches the primary fix off but keeps editing and retesting.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteFormObjectError.h"

class WebFormObject;

// A form with no way of sending its data.
class WebSiteErrorFormWithNoAction : public WebSiteFormObjectError
{
public:
    WebSiteErrorFormWithNoAction(DornelDoc* document, bool active, Spread* spread, WebFormObject* form);

    int GetKind() const override { return 26; }
    int GetGroup() const override { return 3; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool HasPrimaryFix() const override { return false; }
    void CreateEditCommand() override;
protected:
    int Retest() override;
};
