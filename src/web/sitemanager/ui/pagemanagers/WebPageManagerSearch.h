/*
 * Declares a manager page built round a single list, available as the general list type through
 * GetPageList and as its own type through GetSearchList.
 */
#pragma once

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrlPage.h"

class WebPageManagerSearchListCtrl;

// The Search page: what the pages tell search engines.
class WebPageManagerSearch : public WebPageManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20660;

    WebPageManagerSearch(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebPageManagerSearch() override;

    WebPageManagerListCtrl* GetPageList() const override;
    WebPageManagerSearchListCtrl* GetSearchList() const { return m_pList; }
    void ShowHelp() override {}

private:
    // Owned through its Qt parent, this page.
    WebPageManagerSearchListCtrl* m_pList;
};
