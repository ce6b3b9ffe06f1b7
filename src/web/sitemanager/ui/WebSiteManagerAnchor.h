#pragma once

#include "web/sitemanager/ui/WebSiteManagerSpreadFilterPage.h"

class WebSiteManagerAnchorListCtrl;

// The Anchor page: the site's anchors by page, renamed, set for navigation,
// shown and deleted.
class WebSiteManagerAnchor : public WebSiteManagerSpreadFilterPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20701;

    WebSiteManagerAnchor(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebSiteManagerAnchor() override;

    WebSiteManagerListCtrl* GetSiteList() const override;
    WebSiteManagerAnchorListCtrl* GetAnchorList() const { return m_pList; }

    void ShowPageButtons(bool show) override;
    void ShowHelp() override {}
    BOOL OnPageHide() override;

    // The process-wide memory of the page.
    static void ResetRemembered();

protected:
    void ShowRowsOf(Spread* filter) override;
    void SetIncludeMaster(bool include) override;
    bool FilterHasMaster() const override;

private:
    WebSiteManagerAnchorListCtrl* m_pList;
};
