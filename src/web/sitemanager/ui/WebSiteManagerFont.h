#pragma once

#include "web/sitemanager/ui/WebSiteManagerListCtrlPage.h"

class QCheckBox;
class WebSiteManagerFontListCtrl;
class WebTreeComboEx;

// The Font page: the typefaces of the site or of one page, their status
// and the document's substitutions for them.
class WebSiteManagerFont : public WebSiteManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20707;
    static constexpr int kPageCombo = 25965;
    static constexpr int kIncludeMaster = 25975;

    WebSiteManagerFont(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebSiteManagerFont() override;

    WebSiteManagerListCtrl* GetSiteList() const override;
    WebSiteManagerFontListCtrl* GetFontList() const { return m_pList; }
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
    WebSiteManagerFontListCtrl* m_pList;
    bool m_bFilling = false;
};
