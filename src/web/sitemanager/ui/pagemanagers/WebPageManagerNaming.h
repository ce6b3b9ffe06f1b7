#pragma once

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrlPage.h"

class WebPageManagerNamingListCtrl;

// The Name page: page names, HTML titles and file names of the site's pages.
class WebPageManagerNaming : public WebPageManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20658;

    WebPageManagerNaming(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebPageManagerNaming() override;

    WebPageManagerListCtrl* GetPageList() const override;
    WebPageManagerNamingListCtrl* GetNamingList() const { return m_pList; }
    void ShowHelp() override {}

private:
    WebPageManagerNamingListCtrl* m_pList;
};
