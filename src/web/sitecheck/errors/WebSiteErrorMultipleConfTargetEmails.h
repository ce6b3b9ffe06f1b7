/*
 * Declares the form problem of kind 36 in group 3. It replaces the form wizard of its base class
 * with an edit command of its own and adds a retest, while display and comparison stay inherited.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteFormObjectError.h"

class WebFormObject;

// A form with more than one confirmation address field.
class WebSiteErrorMultipleConfTargetEmails : public WebSiteFormObjectError
{
public:
    WebSiteErrorMultipleConfTargetEmails(DornelDoc* document, bool active, Spread* spread, WebFormObject* form);

    int GetKind() const override { return 36; }
    int GetGroup() const override { return 3; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
protected:
    int Retest() override;
};
