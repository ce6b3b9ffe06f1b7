#pragma once

#include "web/sitecheck/errors/WebSitePageError.h"

class WebResourceListItem;

// A resource file in use whose data changed since it was taken in, or a
// linked file that is no longer there. The
// problem owns the resource row, and edits and shows the use through a
// copy of the row's own edit action.
class WebSiteErrorResourceNeedsUpdating : public WebSitePageError
{
public:
    WebSiteErrorResourceNeedsUpdating(DornelDoc* document, bool active, WebResourceListItem* item);

    int GetKind() const override { return 11; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    ~WebSiteErrorResourceNeedsUpdating() override;
    bool HasPrimaryFix() const override { return false; }
    bool CanDisplay() const override;
    void Display(StoryNavigator& navigator) override;
    bool CanEdit() const override;
    void CreateEditCommand() override;
    WebResourceListItem* GetItem() const { return m_pItem; }

protected:
    int Retest() override;

private:
    WebResourceListItem* m_pItem;
};
