#pragma once

#include <vector>

#include "platform/inet/CFTPInfo.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class WebSitePropertiesCmd;

// "Publishing": the site's address, whether local links are written as
// absolute ones, and the FTP account the site is uploaded with. The account
// choices take effect at once (they are not document edits); the address
// waits for the sheet's OK.
class WebSitePublishingDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20691,
        IDC_URL = 27411,
        IDC_URL_NOTE = 27413,
        IDC_ABSOLUTE_LINKS = 27407,
        IDC_SAVE_IN_SITE = 24396,
        IDC_ACCOUNT = 24471,
        IDC_MANAGE_ACCOUNTS = 24483,
        IDC_ADDRESS = 27137,
        IDC_USER_NAME = 27138,
        IDC_PASSWORD = 27136,
        IDC_TEST = 24484,
        IDS_HTTP = 3110,
        IDS_URL_NEEDED = 6664,
    };

    explicit WebSitePublishingDlg(DornelDoc* document);

    void Apply(WebSitePropertiesCmd& command);
    // The address typed, or none when the page was never shown.
    CString GetTypedUrl() const;
    bool WasVisited() const { return m_bVisited; }
    // The address the document was given while the sheet was open (asked
    // for on OK) is kept rather than written back as empty.
    void TakeDocumentUrl();

    QLineEdit* GetUrlEdit() const { return m_pUrl; }
    QCheckBox* GetAbsoluteLinksBox() const { return m_pAbsolute; }
    QCheckBox* GetSaveInSiteBox() const { return m_pSaveInSite; }
    QComboBox* GetAccountCombo() const { return m_pAccount; }
    QLineEdit* GetAddressEdit() const { return m_pAddress; }
    QLineEdit* GetUserNameEdit() const { return m_pUserName; }
    QLineEdit* GetPasswordEdit() const { return m_pPassword; }
    QPushButton* GetManageButton() const { return m_pManage; }
    QPushButton* GetTestButton() const { return m_pTest; }

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    void FillAccounts();
    void OnSelectionChanged();
    void OnManageAccounts();
    void OnTest();
    void UpdateEnabling();
    // The account shown, or null.
    CFTPInfo* Selected();
    // The selected account becomes the last one used and, when it is kept
    // in the site, the document's own.
    void KeepSelected();

    DornelDoc* m_pDocument;
    CString m_strUrl;
    bool m_bVisited = false;
    bool m_bAbsolute = false;
    // The accounts listed, one for each combo item in order.
    std::vector<CFTPInfo> m_Accounts;

    QLineEdit* m_pUrl = nullptr;
    QCheckBox* m_pAbsolute = nullptr;
    QCheckBox* m_pSaveInSite = nullptr;
    QComboBox* m_pAccount = nullptr;
    QPushButton* m_pManage = nullptr;
    QLineEdit* m_pAddress = nullptr;
    QLineEdit* m_pUserName = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QPushButton* m_pTest = nullptr;
};
