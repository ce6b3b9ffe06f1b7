/*
 * Declares the page that shows the master page size list and gives the base access to it through
 * GetPageList.
 */
#pragma once

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrlPage.h"

class WebMasterManagerGeneralListCtrl;

// The Master Page Properties page: the sizes of the master pages.
class WebMasterManagerGeneral : public WebPageManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20594;

    WebMasterManagerGeneral(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebMasterManagerGeneral() override;

    WebPageManagerListCtrl* GetPageList() const override;
    bool ListsMasterPages() const override { return true; }
    void ShowHelp() override {}

private:
    // Created with the page as its Qt parent, which deletes it; callers of GetPageList must not.
    WebMasterManagerGeneralListCtrl* m_pList;
};
