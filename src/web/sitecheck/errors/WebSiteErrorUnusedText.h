/*
 * Declares a problem, kind 22 in group 2, that is only reported. Both the primary fix and editing
 * are turned off, so the user has to change the text or its frames.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

// A story whose text does not all fit its frames.
class WebSiteErrorUnusedText : public WebSiteDrawObjectError
{
public:
    WebSiteErrorUnusedText(DornelDoc* document, bool active, Spread* spread, DrawObject* object);

    int GetKind() const override { return 22; }
    int GetGroup() const override { return 2; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool HasPrimaryFix() const override { return false; }
    bool CanEdit() const override { return false; }
};
