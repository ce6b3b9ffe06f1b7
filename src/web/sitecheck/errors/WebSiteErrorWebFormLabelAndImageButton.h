/*
 * Declares the style conflict, kind 35 in group 3, which can be settled in two ways but not edited
 * from here.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

// An object styled both as a form label and as an image button.
class WebSiteErrorWebFormLabelAndImageButton : public WebSiteDrawObjectError
{
public:
    WebSiteErrorWebFormLabelAndImageButton(DornelDoc* document, bool active, Spread* spread, DrawObject* object);

    int GetKind() const override { return 35; }
    int GetGroup() const override { return 3; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    // Once the problem is fixed the other way is no longer offered, since it would reverse the
    // choice.
    bool HasSecondaryFix() const override { return !IsFixed(); }
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    bool SecondaryFix(CmdTransaction& transaction, bool batch) override;
    bool CanEdit() const override { return false; }
};
