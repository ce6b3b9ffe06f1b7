#pragma once

#include "web/sitemanager/ui/WebSiteManagerListCtrlPage.h"

class WebSiteManagerNavBarStyleListCtrl;

// The Navigation Bar Style page: the document's bar styles.
class WebSiteManagerNavBarStyle : public WebSiteManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20710;

    WebSiteManagerNavBarStyle(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebSiteManagerNavBarStyle() override;

    WebSiteManagerListCtrl* GetSiteList() const override;
    WebSiteManagerNavBarStyleListCtrl* GetStyleList() const { return m_pList; }

    void ShowPageButtons(bool show) override;
    // Display never; Modify for a row; Delete for a style no bar uses.
    void EnablePageButtons(bool enable) override;
    void ShowHelp() override {}
    BOOL OnPageHide() override;

private:
    WebSiteManagerNavBarStyleListCtrl* m_pList;
};
