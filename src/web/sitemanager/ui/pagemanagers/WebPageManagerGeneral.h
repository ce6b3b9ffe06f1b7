/*
 * Declares the page that shows the General list of site pages and offers that list both as the
 * base type and as its own type.
 */
#pragma once

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrlPage.h"

class WebPageManagerGeneralListCtrl;

// The Page Properties page: the General list of the site's pages.
class WebPageManagerGeneral : public WebPageManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20657;

    WebPageManagerGeneral(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebPageManagerGeneral() override;

    WebPageManagerListCtrl* GetPageList() const override;
    WebPageManagerGeneralListCtrl* GetGeneralList() const { return m_pList; }
    void ShowHelp() override {}

private:
    // A child of the page, which deletes it; the getters only lend it.
    WebPageManagerGeneralListCtrl* m_pList;
};
