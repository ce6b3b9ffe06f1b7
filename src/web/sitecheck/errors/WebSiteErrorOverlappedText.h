/*
 * Declares the covered text problem, kind 23 in group 2, with two fixes and no editor.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

// Text that another object covers, so it cannot be written as HTML text.
class WebSiteErrorOverlappedText : public WebSiteDrawObjectError
{
public:
    WebSiteErrorOverlappedText(DornelDoc* document, bool active, Spread* spread, DrawObject* object);

    int GetKind() const override { return 23; }
    int GetGroup() const override { return 2; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    // The second fix is offered only until the problem counts as fixed, so a settled choice is not
    // reversed from here.
    bool HasSecondaryFix() const override { return !IsFixed(); }
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    bool SecondaryFix(CmdTransaction& transaction, bool batch) override;
    bool CanEdit() const override { return false; }
};
