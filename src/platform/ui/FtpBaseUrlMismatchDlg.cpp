#include "platform/ui/FtpBaseUrlMismatchDlg.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/inet/FTPAccountManager.h"
#include "platform/inet/FTPInfoContainer.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

namespace {

CString SiteUrl()
{
    FTPInfoContainer* site = FTPAccountManager::Instance()->GetFTPInfoContainer();
    return site ? site->GetSiteBaseUrl() : CString();
}

} // namespace

FtpBaseUrlMismatchDlg::FtpBaseUrlMismatchDlg(const CFTPInfo& account, QWidget* parent)
    : VCResourceDialog(IDS_CAPTION, parent), m_account(account),
      m_pUseAccount(new QRadioButton(DialogText(IDC_USE_ACCOUNT_URL), this)),
      m_pKeepSite(new QRadioButton(DialogText(IDC_KEEP_SITE_URL), this))
{
    setWindowTitle(DialogText(IDS_CAPTION));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(DialogText(IDS_EXPLANATION)
                                .arg(account.GetFriendlyName().ToQString(), account.GetHttpUrl().ToQString(),
                                     SiteUrl().ToQString()),
                            this);
    text->setObjectName(QString::number(IDS_EXPLANATION));
    text->setWordWrap(true);
    // Addresses come from documents and accounts: shown as they stand.
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    m_pUseAccount->setObjectName(QString::number(IDC_USE_ACCOUNT_URL));
    m_pKeepSite->setObjectName(QString::number(IDC_KEEP_SITE_URL));
    layout->addWidget(m_pUseAccount);
    layout->addWidget(m_pKeepSite);
    layout->addWidget(MakeOkCancelButtons(*this));
}

BOOL FtpBaseUrlMismatchDlg::OnInitDialog()
{
    // Publishing to the account puts the site at its address.
    m_pUseAccount->setChecked(true);
    return TRUE;
}

void FtpBaseUrlMismatchDlg::OnOK()
{
    FTPInfoContainer* site = FTPAccountManager::Instance()->GetFTPInfoContainer();
    if (site && m_pUseAccount->isChecked())
        site->SetSiteBaseUrl(m_account.GetHttpUrl());
    VCResourceDialog::OnOK();
}
