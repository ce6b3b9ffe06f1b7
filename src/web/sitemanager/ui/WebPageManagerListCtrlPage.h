#pragma once

#include "web/sitemanager/ui/WebBaseManagerListCtrlPage.h"

class WebPageManagerListCtrl;

// A page of the page-property lists: its list is filled with the site's
// pages (or the master pages) each time the page is shown.
class WebPageManagerListCtrlPage : public WebBaseManagerListCtrlPage
{
    Q_OBJECT

public:
    using WebBaseManagerListCtrlPage::WebBaseManagerListCtrlPage;

    virtual WebPageManagerListCtrl* GetPageList() const = 0;
    WebToolsListCtrl* GetList() const override;
    // The master pages' dialogs list master pages.
    virtual bool ListsMasterPages() const { return false; }

protected:
    void LoadList(bool first) override;
    void BeginApply(CmdTransaction& transaction) override;
};
