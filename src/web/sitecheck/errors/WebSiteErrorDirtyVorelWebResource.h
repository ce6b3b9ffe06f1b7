/*
 * Declares an object problem of kind 14 that can be settled only through its edit action.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

// A web-resources object from a template that still needs registering.
class WebSiteErrorDirtyVorelWebResource : public WebSiteDrawObjectError
{
public:
    WebSiteErrorDirtyVorelWebResource(DornelDoc* document, bool active, Spread* spread, DrawObject* object);

    int GetKind() const override { return 14; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    // Stays false even while the problem is open, where the base class would offer a fix.
    bool HasPrimaryFix() const override { return false; }
    void CreateEditCommand() override;
protected:
    int Retest() override;
};
