#pragma once

#include "web/sitemanager/ui/pagemanagers/WebBaseManagerListCtrlPage.h"

class WebSiteManagerListCtrl;

// A page of a site-wide list (anchors, resources, the checker...): its list
// is made ready for the document each time the page is shown.
class WebSiteManagerListCtrlPage : public WebBaseManagerListCtrlPage
{
    Q_OBJECT

public:
    using WebBaseManagerListCtrlPage::WebBaseManagerListCtrlPage;

    virtual WebSiteManagerListCtrl* GetSiteList() const = 0;
    WebToolsListCtrl* GetList() const override;

protected:
    void LoadList(bool first) override;
};
