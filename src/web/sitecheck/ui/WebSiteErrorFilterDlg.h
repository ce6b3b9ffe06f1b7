#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QPushButton;
class WebSiteChecker;
class WebSiteErrorFilterListCtrl;

// The Problem Filter: switches kinds of problem on and off. OK writes the
// kinds the user changed; Cancel writes nothing.
class WebSiteErrorFilterDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20542,
        IDC_LIST = 24882,
        IDC_RESTORE_DEFAULTS = 24883,
    };

    WebSiteErrorFilterDlg(QWidget* parent, WebSiteChecker* engine);

    // The kinds left switched off, after OK.
    int GetDisabledCount() const { return m_nDisabled; }
    WebSiteErrorFilterListCtrl* GetList() const { return m_pList; }
    QPushButton* GetRestoreDefaults() const { return m_pRestore; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void hideEvent(QHideEvent* event) override;

private:
    WebSiteChecker* m_pEngine;
    WebSiteErrorFilterListCtrl* m_pList;
    QPushButton* m_pRestore;
    int m_nDisabled = 0;
};
