#pragma once

#include <vector>

#include "platform/inet/CFTPInfo.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIDlgUtils.h"

class BrowserCombo;
class DornelDoc;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Quick Publish Configuration": the site's address, the browser the
// published page opens in, and the FTP account with its user name and
// password, all stored in the document (the password only for this run,
// or in the keyring when the account keeps it).
class QuickPublishDlg : public VCResourceDialog, public VUIDlgUtils
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20677,
        IDC_ADDRESS = 27414,
        IDC_EXPLANATION = 27413,
        IDC_BROWSER = 27305,
        IDC_ACCOUNT = 24471,
        IDC_MANAGE_ACCOUNTS = 24483,
        IDC_FTP_ADDRESS = 27137,
        IDC_USER_NAME = 27138,
        IDC_PASSWORD = 27136,
        IDC_TEST = 24484,
        IDS_SITE_URL_GROUP = 51084,
        IDS_SITE_URL = 51085,
        IDS_VIEW_USING = 51086,
        IDS_ACCOUNT_GROUP = 51087,
        IDS_SETTINGS_GROUP = 51088,
        IDS_USER_NAME = 51089,
        IDS_PASSWORD = 51083,
        IDS_HTTP = 3110,
        IDS_HISTORY_SECTION = 4880,
    };

    QuickPublishDlg(DornelDoc* document, QWidget* parent = nullptr);
    ~QuickPublishDlg() override;

    QWidget* GetControl(UINT id) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    void LoadAccounts();
    void OnAccountSelected();
    void OnManageAccounts();
    void OnTest();

private:
    void UpdateEnabling();
    // The address combo shows the document's address, or "http://".
    void ShowSiteAddress();
    const CFTPInfo* SelectedAccount() const;

    DornelDoc* m_pDocument;
    std::vector<CFTPInfo> m_accounts;
    QComboBox* m_pAddress;
    BrowserCombo* m_pBrowser;
    QComboBox* m_pAccount;
    QPushButton* m_pManage;
    QPushButton* m_pTest;
    QLineEdit* m_pFtpAddress;
    QLineEdit* m_pUserName;
    QLineEdit* m_pPassword;
};
