/*
 * Declares a problem in group 3, like the form problems, but bound to the drawn object alone: no
 * form pointer is kept, and the retest needs only the object.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

// An image button that also carries a link.
class WebSiteErrorImageButtonWithHyperlink : public WebSiteDrawObjectError
{
public:
    WebSiteErrorImageButtonWithHyperlink(DornelDoc* document, bool active, Spread* spread, DrawObject* object);

    int GetKind() const override { return 34; }
    int GetGroup() const override { return 3; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
protected:
    int Retest() override;
};
