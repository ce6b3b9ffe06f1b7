#pragma once

#include "web/sitemanager/ui/WebSiteManagerListCtrlPage.h"

class WebSiteManagerNavTreeListCtrl;

// The Navigation Tree page: the document's custom navigation trees.
class WebSiteManagerNavTree : public WebSiteManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20712;

    WebSiteManagerNavTree(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebSiteManagerNavTree() override;

    WebSiteManagerListCtrl* GetSiteList() const override;
    WebSiteManagerNavTreeListCtrl* GetTreeList() const { return m_pList; }

    void ShowPageButtons(bool show) override;
    // New always; Modify for a row; Delete for a tree no bar uses.
    void EnablePageButtons(bool enable) override;
    void ShowHelp() override {}
    BOOL OnPageHide() override;

private:
    WebSiteManagerNavTreeListCtrl* m_pList;
};
