#pragma once

#include "web/sitecheck/WebSitePageError.h"

class WebResourceListItem;

// A resource file in use whose data changed since it was taken in. The
// problem owns the resource row.
class WebSiteErrorResourceNeedsUpdating : public WebSitePageError
{
public:
    WebSiteErrorResourceNeedsUpdating(DornelDoc* document, bool active, WebResourceListItem* item);

    int GetKind() const override { return 11; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    ~WebSiteErrorResourceNeedsUpdating() override;
    bool HasPrimaryFix() const override { return false; }
    WebResourceListItem* GetItem() const { return m_pItem; }

private:
    WebResourceListItem* m_pItem;
};
