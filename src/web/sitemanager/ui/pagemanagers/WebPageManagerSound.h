#pragma once

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrlPage.h"

class WebPageManagerSoundListCtrl;

// The Sound page: the background sound of each page.
class WebPageManagerSound : public WebPageManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20663;

    WebPageManagerSound(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebPageManagerSound() override;

    WebPageManagerListCtrl* GetPageList() const override;
    WebPageManagerSoundListCtrl* GetSoundList() const { return m_pList; }
    void ShowHelp() override {}
    // Cancel at the extension question keeps the user here, with the rows
    // not yet written still changed.
    BOOL OnPageHide() override;

private:
    WebPageManagerSoundListCtrl* m_pList;
};
