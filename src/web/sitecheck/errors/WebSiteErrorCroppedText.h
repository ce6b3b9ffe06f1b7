/*
 * Declares a text problem of kind 20 in group 2 with two fixes and no editing.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteTextObjectError.h"

// Text that has been cropped. Its fix publishes the text as a graphic.
class WebSiteErrorCroppedText : public WebSiteTextObjectError
{
public:
    WebSiteErrorCroppedText(DornelDoc* document, bool active, Spread* spread, DrawObject* object);

    int GetKind() const override { return 20; }
    int GetGroup() const override { return 2; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool HasSecondaryFix() const override { return !IsFixed(); }
    bool SecondaryFix(CmdTransaction& transaction, bool batch) override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    // As CanEdit is false, PrepareEditCommand clears any action instead of creating one, and
    // CanOpenEditor answers false.
    bool CanEdit() const override { return false; }
};
