/*
 * Declares a problem about one drawn object, with a fix, an editor and a retest. GetGroup is not
 * overridden, so the group comes from the base class.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

// An RSS subscribe icon whose feed no longer exists.
class WebSiteErrorIconForNonExistentRssFeed : public WebSiteDrawObjectError
{
public:
    WebSiteErrorIconForNonExistentRssFeed(DornelDoc* document, bool active, Spread* spread, DrawObject* object);

    int GetKind() const override { return 8; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
    int Retest() override;
};
