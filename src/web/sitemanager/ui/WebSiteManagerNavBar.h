#pragma once

#include "web/sitemanager/ui/WebSiteManagerSpreadFilterPage.h"

class WebSiteManagerNavBarListCtrl;

// The Navigation Bar page: the site's script navigation bars by page,
// their links and styles changed and written when the page is left.
class WebSiteManagerNavBar : public WebSiteManagerSpreadFilterPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20709;

    WebSiteManagerNavBar(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebSiteManagerNavBar() override;

    WebSiteManagerListCtrl* GetSiteList() const override;
    WebSiteManagerNavBarListCtrl* GetNavBarList() const { return m_pList; }

    void ShowPageButtons(bool show) override;
    void ShowHelp() override {}
    BOOL OnPageHide() override;

    // The process-wide memory of the page.
    static void ResetRemembered();

protected:
    void ShowRowsOf(Spread* filter) override;
    void SetIncludeMaster(bool include) override;
    bool FilterHasMaster() const override;

private:
    WebSiteManagerNavBarListCtrl* m_pList;
};
