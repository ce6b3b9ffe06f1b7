#pragma once

#include "web/sitemanager/ui/WebSiteManagerListCtrlPage.h"

class QCheckBox;
class WebSiteManagerAnchorListCtrl;
class WebTreeComboEx;

// The Anchor page: the site's anchors by page, renamed, set for navigation,
// shown and deleted.
class WebSiteManagerAnchor : public WebSiteManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20701;
    static constexpr int kPageCombo = 25965;
    static constexpr int kIncludeMaster = 25975;

    WebSiteManagerAnchor(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebSiteManagerAnchor() override;

    WebSiteManagerListCtrl* GetSiteList() const override;
    WebSiteManagerAnchorListCtrl* GetAnchorList() const { return m_pList; }
    WebTreeComboEx* GetPageCombo() const { return m_pPageCombo; }
    QCheckBox* GetIncludeMasterBox() const { return m_pIncludeMaster; }

    void ShowPageButtons(bool show) override;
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
    void OnPageChanged(int index);

    WebTreeComboEx* m_pPageCombo;
    QCheckBox* m_pIncludeMaster;
    WebSiteManagerAnchorListCtrl* m_pList;
    bool m_bFilling = false;
};
