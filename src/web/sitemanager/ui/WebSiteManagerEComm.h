#pragma once

#include "web/sitemanager/ui/WebSiteManagerListCtrlPage.h"

class WebSiteManagerECommListCtrl;
class WebTreeComboEx;

// The E-Commerce page: the site's e-commerce items by page, shown in the
// page view or deleted, each change its own undo step at once.
class WebSiteManagerEComm : public WebSiteManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20704;
    static constexpr int kPageCombo = 25965;
    static constexpr int kList = 25969;
    static constexpr int kHelpContext = 329;
    // The page's kind when the Site Manager is opened on it.
    static constexpr int kPageType = 18;

    WebSiteManagerEComm(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebSiteManagerEComm() override;

    WebSiteManagerListCtrl* GetSiteList() const override;
    WebSiteManagerECommListCtrl* GetECommList() const { return m_pList; }
    WebTreeComboEx* GetPageCombo() const { return m_pPageCombo; }

    void ShowPageButtons(bool show) override;
    void EnablePageButtons(bool enable) override;
    QWidget* GetFocusControl() override;
    QWidget* GetControlBeforeList() override;
    bool IsFirstControlFocused() const override;
    void ShowHelp() override {}

    static void ResetRemembered();

protected:
    void LoadList(bool first) override;

private:
    void OnPageChanged(int index);

    WebTreeComboEx* m_pPageCombo;
    WebSiteManagerECommListCtrl* m_pList;
    bool m_bFilling = false;
};
