#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

// An object whose HTML ID another object of its page (or of the page's
// master) also has.
class WebSiteErrorDuplicatedHtmlId : public WebSiteDrawObjectError
{
public:
    WebSiteErrorDuplicatedHtmlId(DornelDoc* document, bool active, Spread* spread, DrawObject* object, bool shared);

    int GetKind() const override { return 4; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    void CreateEditCommand() override;
    bool IsShared() const { return m_bShared; }
protected:
    int Retest() override;

private:
    bool m_bShared;
};
