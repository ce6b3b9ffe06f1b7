#pragma once

#include "platform/inet/CFTPInfo.h"
#include "platform/ui/services/VCResourceDialog.h"

class QRadioButton;

// Asked when an account publishes to another address than the site's: OK
// goes on, with the site taking the account's address or keeping its own
// as chosen; Cancel stops the publish.
class FtpBaseUrlMismatchDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 51040,
        IDS_EXPLANATION = 51041,
        IDC_USE_ACCOUNT_URL = 51042,
        IDC_KEEP_SITE_URL = 51043,
    };

    FtpBaseUrlMismatchDlg(const CFTPInfo& account, QWidget* parent = nullptr);

    QRadioButton* GetUseAccountUrl() const { return m_pUseAccount; }
    QRadioButton* GetKeepSiteUrl() const { return m_pKeepSite; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CFTPInfo m_account;
    QRadioButton* m_pUseAccount;
    QRadioButton* m_pKeepSite;
};
