#pragma once

#include "web/sitemanager/ui/WebSiteManagerListCtrlPage.h"

class ErrorFilterButton;
class ErrorTypeComboEx;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class WebSiteManagerCheckerListCtrl;
class WebTreeComboEx;

// The Site Checker page: scans the site (Quick or Full), lists the
// problems by page and group, describes the current one, and offers
// Display, Edit and Fix.
class WebSiteManagerChecker : public WebSiteManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20703;
    static constexpr int kPageCombo = 25965;
    static constexpr int kScanCombo = 25976;
    static constexpr int kTypeCombo = 27165;
    static constexpr int kFilterButton = 25978;
    static constexpr int kStart = 25979;
    static constexpr int kList = 25969;
    static constexpr int kDescription = 25977;
    static constexpr int kHelpContext = 322;
    // The page's kind when the Site Manager is opened on it.
    static constexpr int kPageType = 22;

    WebSiteManagerChecker(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebSiteManagerChecker() override;

    WebSiteManagerListCtrl* GetSiteList() const override;
    WebSiteManagerCheckerListCtrl* GetCheckerList() const { return m_pList; }
    WebTreeComboEx* GetPageCombo() const { return m_pPageCombo; }
    QComboBox* GetScanCombo() const { return m_pScanCombo; }
    ErrorTypeComboEx* GetTypeCombo() const { return m_pTypeCombo; }
    ErrorFilterButton* GetFilterButton() const { return m_pFilter; }
    QPushButton* GetStartButton() const { return m_pStart; }
    QPlainTextEdit* GetDescriptionBox() const { return m_pDescription; }

    BOOL OnPageShow() override;
    void ShowPageButtons(bool show) override;
    void EnablePageButtons(bool enable) override;
    QWidget* GetFocusControl() override;
    QWidget* GetControlBeforeList() override;
    bool IsFirstControlFocused() const override;
    void ShowHelp() override {}

    void OnStart();
    void OnFilter();
    void UpdateFilterButton();

    static void ResetRemembered();
    // Gives the publish dialogs' Site Checker Tool button its action.
    static void InstallPublishOpener();

protected:
    void LoadList(bool first) override;

private:
    void OnPageChanged(int index);
    void OnTypeChanged(int type);
    void OnScanChanged(int index);
    void SetDescription(const QString& text);

    WebTreeComboEx* m_pPageCombo;
    QComboBox* m_pScanCombo;
    ErrorTypeComboEx* m_pTypeCombo;
    ErrorFilterButton* m_pFilter;
    QPushButton* m_pStart;
    WebSiteManagerCheckerListCtrl* m_pList;
    QPlainTextEdit* m_pDescription;
    bool m_bFilling = false;
};
