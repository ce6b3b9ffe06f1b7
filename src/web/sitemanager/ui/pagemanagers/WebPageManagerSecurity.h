/*
 * Declares the Site Manager page that holds the Security list; the base class reaches that list
 * through GetPageList.
 */
#pragma once

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrlPage.h"

class WebPageManagerSecurityListCtrl;

// The Security page: which pages ask visitors to log in.
class WebPageManagerSecurity : public WebPageManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20662;

    WebPageManagerSecurity(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebPageManagerSecurity() override;

    WebPageManagerListCtrl* GetPageList() const override;
    WebPageManagerSecurityListCtrl* GetSecurityList() const { return m_pList; }
    void ShowHelp() override {}

private:
    // Created in the constructor with this page as parent, so the destructor does not delete it.
    WebPageManagerSecurityListCtrl* m_pList;
};
