#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class WebSiteLayoutCheckerListCtrl;

// The Layout Checker window: which pages and which checks, the findings of
// the last check, and Fix for the chosen one.
class WebLayoutCheckerDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    // Opens on the page of that index (-1: every page).
    WebLayoutCheckerDlg(DornelDoc* document, int page, QWidget* parent = nullptr);
    ~WebLayoutCheckerDlg() override;

    // Checks at once, on the page it was opened on.
    BOOL OnInitDialog() override;
    void RunCheck();
    void FixCurrent();

    WebSiteLayoutCheckerListCtrl* GetList() const { return m_pList; }
    QComboBox* GetPages() const { return m_pPages; }
    QPushButton* GetCheckButton() const { return m_pCheck; }
    QPushButton* GetFixButton() const { return m_pFix; }
    QLabel* GetSummary() const { return m_pSummary; }

private:
    void UpdateButtons();

    DornelDoc* m_pDocument;
    int m_nPage;
    QComboBox* m_pPages;
    QCheckBox* m_pStructure;
    QCheckBox* m_pText;
    QCheckBox* m_pForms;
    WebSiteLayoutCheckerListCtrl* m_pList;
    QLabel* m_pSummary;
    QPushButton* m_pCheck;
    QPushButton* m_pFix;
};
