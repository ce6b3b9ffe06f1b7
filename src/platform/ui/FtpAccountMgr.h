#pragma once

#include <vector>

#include "platform/inet/CFTPInfo.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// The FTP accounts: a list to add to, remove from and edit, each account's
// connection, its web address and whether its password is kept (in the
// desktop keyring) or typed for this run. Mode 0 chooses an account (OK
// needs one selected, GetFtpInfo is it); mode 2 manages them. OK stores
// the list through the account manager in both.
class FtpAccountMgr : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CHOOSE_CAPTION = 51050,
        IDS_MANAGE_CAPTION = 51051,
        IDC_ACCOUNTS = 51052,
        IDC_NEW = 51053,
        IDC_DELETE = 51054,
        IDC_FRIENDLY_NAME = 51055,
        IDC_PROTOCOL = 51056,
        IDC_SERVER = 51057,
        IDC_PORT = 51058,
        IDC_SUB_FOLDER = 51059,
        IDC_USER_NAME = 51060,
        IDC_PASSWORD = 51061,
        IDC_SAVE_PASSWORD = 51062,
        IDC_HTTP_URL = 51063,
        IDC_PASSIVE = 51064,
        IDC_IN_DOCUMENT = 51065,
        IDC_TEST = 51066,
        IDS_NEW_ACCOUNT = 51067,
        IDS_NAME_NEEDED = 51068,
        IDS_NAME_TWICE = 51069,
        IDS_SERVER_NEEDED = 51070,
        IDS_PASSWORD_NOT_KEPT = 51071,
        IDS_CONNECTION_WORKS = 51072,
        IDS_CONNECTION_FAILED = 51073,
        IDS_STANDARD_PORT = 51074,
    };

    FtpAccountMgr(int mode, QWidget* parent = nullptr);

    // The account selected when the dialog opens (by friendly name).
    void SetDefaultAccount(const CString& name) { m_strDefault = name; }
    // The account chosen (mode 0) or selected on OK.
    const CFTPInfo& GetFtpInfo() const { return m_chosen; }
    int GetMode() const { return m_nMode; }

    // Tries the account and tells the user how it went; true when it
    // logged in.
    static bool TestConnection(const CFTPInfo& account, QWidget* parent);

    // The accounts as edited so far.
    const std::vector<CFTPInfo>& GetAccounts() const { return m_accounts; }
    QWidget* GetControl(UINT id) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnSelectionChanged();
    void OnNew();
    void OnDelete();
    void OnTest();

private:
    // The edits into the selected account, and back.
    void ReadFields();
    void ShowFields();
    void UpdateEnabling();
    int Selected() const;

    int m_nMode;
    CString m_strDefault;
    CFTPInfo m_chosen;
    std::vector<CFTPInfo> m_accounts;
    // Set while the fields are filled, so their signals change nothing.
    bool m_bShowing = false;
    int m_nShown = -1;

    QListWidget* m_pList;
    QPushButton* m_pNew;
    QPushButton* m_pDelete;
    QLineEdit* m_pFriendlyName;
    QComboBox* m_pProtocol;
    QLineEdit* m_pServer;
    QSpinBox* m_pPort;
    QLineEdit* m_pSubFolder;
    QLineEdit* m_pUserName;
    QLineEdit* m_pPassword;
    QCheckBox* m_pSavePassword;
    QLineEdit* m_pHttpUrl;
    QCheckBox* m_pPassive;
    QCheckBox* m_pInDocument;
    QPushButton* m_pTest;
    QPushButton* m_pOK;
};
