#pragma once

#include "web/sitemanager/ui/WebSiteManagerListCtrlPage.h"

class ResTypeComboEx;
class WebSiteManagerResourceListCtrl;
class WebTreeComboEx;

// The Resource page: every use of a resource in the site, filtered by page
// and kind, with the buttons that show the user of a row, update linked
// resources and resample pictures.
class WebSiteManagerResource : public WebSiteManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20713;
    static constexpr int kPageCombo = 25949;
    static constexpr int kTypeCombo = 27142;
    static constexpr int kList = 26401;
    static constexpr int kHelpContext = 327;

    WebSiteManagerResource(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebSiteManagerResource() override;

    WebSiteManagerListCtrl* GetSiteList() const override;
    WebSiteManagerResourceListCtrl* GetResourceList() const { return m_pList; }
    WebTreeComboEx* GetPageCombo() const { return m_pPageCombo; }
    ResTypeComboEx* GetTypeCombo() const { return m_pTypeCombo; }

    void ShowPageButtons(bool show) override;
    // Recomputes every button whatever it is told.
    void EnablePageButtons(bool enable) override;
    QWidget* GetFocusControl() override;
    QWidget* GetControlBeforeList() override;
    bool IsFirstControlFocused() const override;
    void ShowHelp() override {}
    BOOL OnPageHide() override;

    // The process-wide memory of the page.
    static void ResetRemembered();

protected:
    void LoadList(bool first) override;

private:
    void OnTypeChanged(int type);
    void OnPageChanged(int index);

    WebTreeComboEx* m_pPageCombo;
    ResTypeComboEx* m_pTypeCombo;
    WebSiteManagerResourceListCtrl* m_pList;
    bool m_bFilling = false;
};
