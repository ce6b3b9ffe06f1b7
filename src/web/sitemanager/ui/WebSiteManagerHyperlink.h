#pragma once

#include "web/sitemanager/ui/WebSiteManagerListCtrlPage.h"

class LinkTypeComboEx;
class WebSiteManagerHyperlinkListCtrl;
class WebTreeComboEx;

// The Hyperlink page: every link of the site by page and kind, edited in
// place, shown, modified through the hyperlink dialog and deleted.
class WebSiteManagerHyperlink : public WebSiteManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20708;
    static constexpr int kPageCombo = 25965;
    static constexpr int kKindCombo = 27165;
    static constexpr int kList = 25969;
    static constexpr int kHelpContext = 76;

    WebSiteManagerHyperlink(DornelDoc* document, CView* view, int currentSpreadIndex,
                            WebSiteManager* manager);
    ~WebSiteManagerHyperlink() override;

    WebSiteManagerListCtrl* GetSiteList() const override;
    WebSiteManagerHyperlinkListCtrl* GetHyperlinkList() const { return m_pList; }
    WebTreeComboEx* GetPageCombo() const { return m_pPageCombo; }
    LinkTypeComboEx* GetKindCombo() const { return m_pKindCombo; }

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
    void OnFilterChanged();
    // The page key of the combo's selection: -2 for every page.
    int SelectedPageKey() const;

    WebTreeComboEx* m_pPageCombo;
    LinkTypeComboEx* m_pKindCombo;
    WebSiteManagerHyperlinkListCtrl* m_pList;
    bool m_bFilling = false;
};
