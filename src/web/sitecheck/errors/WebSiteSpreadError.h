#pragma once

#include "web/sitecheck/errors/WebSiteError.h"

// A problem on one spread (a page or a master page).
class WebSiteSpreadError : public WebSiteError
{
public:
    WebSiteSpreadError(DornelDoc* document, bool active, Spread* spread);

    bool IsSameError(const WebSiteError& other) const override;
    Spread* GetSpread() const override { return m_pSpread; }
    bool CanDisplay() const override;
    // Shows the spread's first page.
    void Display(StoryNavigator& navigator) override;
    bool IsSiteWide() const override;
    void CreateEditCommand() override;

protected:
    Spread* m_pSpread;
};
