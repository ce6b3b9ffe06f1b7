/*
 * Declares a report-only problem: HasPrimaryFix and CanEdit both answer false, so the class
 * overrides neither PrimaryFix nor CreateEditCommand and adds no state to what its base class
 * holds.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

// A submit or reset button that stands on no form.
class WebSiteErrorFormButtonWithoutForm : public WebSiteDrawObjectError
{
public:
    WebSiteErrorFormButtonWithoutForm(DornelDoc* document, bool active, Spread* spread, DrawObject* object);

    int GetKind() const override { return 30; }
    int GetGroup() const override { return 3; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool HasPrimaryFix() const override { return false; }
    bool CanEdit() const override { return false; }
};
