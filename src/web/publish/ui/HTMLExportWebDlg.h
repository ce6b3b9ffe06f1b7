#pragma once

#include <memory>

#include "platform/inet/CFTPInfo.h"
#include "platform/inet/CInetUploadOptions.h"
#include "web/publish/ui/HTMLExportBaseDlg.h"

class DornelView;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class VCAsyncHttpSocket;
struct VCHttpSocketDataReceivedEventArgs;
struct VCHttpSocketDisconnectEventArgs;
struct VCHttpSocketErrorEventArgs;

// "Publish To Web": the pages, the FTP account (its password typed for
// this publish unless the account keeps one), the upload options and the
// back-up. An account on the hosting service is asked about first: the
// dialog waits for the service to say the account is ready.
class HTMLExportWebDlg : public HTMLExportBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20552,
        IDC_AUTOMATIC_GROUP = 26848,
        IDC_UNATTENDED = 27424,
        IDC_INCREMENTAL = 27342,
        IDC_CHECK_REMOTE = 27394,
        IDC_DELETE_UNUSED = 27315,
        IDC_HOSTING_GROUP = 27805,
        IDC_HOSTING = 27806,
        IDC_SITE_CHECKER_GROUP = 26851,
        IDC_ACCOUNT_GROUP = 26849,
        IDC_ACCOUNT = 27339,
        IDC_ACCOUNTS = 27319,
        IDC_SERVER = 27406,
        IDC_USER_NAME = 27426,
        IDC_PASSWORD = 27389,
        IDC_BACKUP = 27341,
        IDS_ACCOUNT_GROUP = 51080,
        IDS_SERVER = 51081,
        IDS_USER_NAME = 51082,
        IDS_PASSWORD = 51083,
        IDS_NOT_READY = 1255,
        IDS_SET_PUBLISH_OPTIONS = 1746,
    };

    HTMLExportWebDlg(DornelView* view, DornelDoc* document, int initialPage, QWidget* parent = nullptr);
    ~HTMLExportWebDlg() override;

    // Read after OK.
    const CFTPInfo* GetChosenAccount() const { return m_pChosenAccount.get(); }
    bool GetBackupDocument() const { return m_bBackupDocument; }
    const CInetUploadOptions& GetUploadOptions() const { return m_UploadOptions; }

    bool Validate() override;

    // The status query of the last OK on a hosting account (null before).
    VCAsyncHttpSocket* GetStatusSocket() const { return m_pStatusSocket.get(); }
    // Whether the account's server lies in the hosting service's domain.
    static bool IsHostingAccount(const CFTPInfo& account);
    // The settings: the hosting service's domain and control host (with
    // ":port" when not 80), in the user's registry under the FTP key.
    static CString GetHostingDomain();
    static CString GetHostingControlHost();

    // What this run remembers for the next publish dialog.
    static CInetUploadOptions GetRememberedOptions();
    static void ResetRemembered();

protected:
    bool DoDataExchange(bool save) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void LoadAccounts();
    void ShowSelectedAccount();
    void UpdateOptionEnabling();
    void OnAccounts();

    void OnStatusDisconnect(const VCHttpSocketDisconnectEventArgs& args);
    void OnStatusError(const VCHttpSocketErrorEventArgs& args);
    void OnStatusDataReceived(const VCHttpSocketDataReceivedEventArgs& args);

private:
    const CFTPInfo* SelectedAccount() const;
    void StartStatusQuery(const CFTPInfo& account);
    void FinishOK();

    DornelView* m_pView;
    std::vector<CFTPInfo> m_accounts;
    std::unique_ptr<CFTPInfo> m_pChosenAccount;
    bool m_bBackupDocument = false;
    CInetUploadOptions m_UploadOptions;
    std::unique_ptr<VCAsyncHttpSocket> m_pStatusSocket;

    QCheckBox* m_pUnattended;
    QCheckBox* m_pIncremental;
    QCheckBox* m_pCheckRemote;
    QCheckBox* m_pDeleteUnused;
    QPushButton* m_pHosting;
    QComboBox* m_pAccount;
    QPushButton* m_pAccounts;
    QLineEdit* m_pServer;
    QLineEdit* m_pUserName;
    QLineEdit* m_pPassword;
    QCheckBox* m_pBackup;
};
