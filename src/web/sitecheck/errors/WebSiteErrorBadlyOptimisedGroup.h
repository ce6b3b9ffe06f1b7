#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

// A group published as one graphic that holds objects unfit for it.
class WebSiteErrorBadlyOptimisedGroup : public WebSiteDrawObjectError
{
public:
    WebSiteErrorBadlyOptimisedGroup(DornelDoc* document, bool active, Spread* spread, DrawObject* object);

    int GetKind() const override { return 9; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
protected:
    int Retest() override;
};
