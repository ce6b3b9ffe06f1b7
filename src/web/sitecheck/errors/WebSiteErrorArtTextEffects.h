#pragma once

#include "web/sitecheck/errors/WebSiteTextObjectError.h"

// Artistic text with graphic effects. Its fix publishes the text as a
// graphic.
class WebSiteErrorArtTextEffects : public WebSiteTextObjectError
{
public:
    WebSiteErrorArtTextEffects(DornelDoc* document, bool active, Spread* spread, DrawObject* object);

    int GetKind() const override { return 21; }
    int GetGroup() const override { return 2; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    bool CanEdit() const override { return false; }
};
