#pragma once

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrlPage.h"

class WebPageManagerRedirectListCtrl;

// The Redirect page: where each page sends the browser, and after how long.
class WebPageManagerRedirect : public WebPageManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20659;

    WebPageManagerRedirect(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebPageManagerRedirect() override;

    WebPageManagerListCtrl* GetPageList() const override;
    WebPageManagerRedirectListCtrl* GetRedirectList() const { return m_pList; }
    void ShowHelp() override {}

private:
    WebPageManagerRedirectListCtrl* m_pList;
};
