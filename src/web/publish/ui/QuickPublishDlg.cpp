/*
 * Lets the user set a site address, a viewing browser and an FTP account, and writes them to the
 * document. Opening fills the address history, the browsers and the accounts; the account list is
 * held in m_accounts, whose order matches the rows of the account combo. Choosing an account goes
 * through OnAccountSelected, which copies it into the document at once, so that testing and OK can
 * start from the document's account. OK checks the address against the account, then stores
 * address, browser and credentials. A null document is allowed: the steps that need it are
 * skipped.
 */
#include "web/publish/ui/QuickPublishDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/FtpAccountMgr.h"
#include "platform/ui/FtpBaseUrlMismatchDlg.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/publish/ui/BrowserCombo.h"

namespace {

// Filling and saving the history both pass this pattern; if the two differed, saved addresses
// would not be found again.
const CString kHistoryName(u"WebSiteUrl%d");

// Names the widget after its number, so IDC_TEST becomes "24484", which is the key GetControl
// searches by. The same pointer comes back, so the call fits into the constructor's initialiser
// list.
template <typename Widget> Widget* Named(Widget* widget, UINT id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

CString FtpAddress(const CFTPInfo& account)
{
    // Named by the account's own protocol: an SFTP account is no ftp:// one.
    return CString(QStringLiteral("%1://%2/%3")
                       .arg(account.GetProtocolScheme().ToQString(), account.GetServer().ToQString(),
                            account.GetSubFolder().ToQString()));
}

} // namespace

QuickPublishDlg::QuickPublishDlg(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pAddress(Named(new QComboBox(this), IDC_ADDRESS)),
      m_pBrowser(Named(new BrowserCombo(this), IDC_BROWSER)), m_pAccount(Named(new QComboBox(this), IDC_ACCOUNT)),
      m_pManage(Named(new QPushButton(DialogText(IDC_MANAGE_ACCOUNTS), this), IDC_MANAGE_ACCOUNTS)),
      m_pTest(Named(new QPushButton(DialogText(IDC_TEST), this), IDC_TEST)),
      m_pFtpAddress(Named(new QLineEdit(this), IDC_FTP_ADDRESS)), m_pUserName(Named(new QLineEdit(this), IDC_USER_NAME)),
      m_pPassword(Named(new QLineEdit(this), IDC_PASSWORD))
{
    setWindowTitle(DialogText(IDD));
    m_pAddress->setEditable(true);
    // Enter must not add the typed text to the list; the history is written in OnOK.
    m_pAddress->setInsertPolicy(QComboBox::NoInsert);
    m_pFtpAddress->setReadOnly(true);
    m_pPassword->setEchoMode(QLineEdit::Password);

    auto* layout = new QVBoxLayout(this);
    auto* siteGroup = new QGroupBox(DialogText(IDS_SITE_URL_GROUP), this);
    auto* siteLayout = new QVBoxLayout(siteGroup);
    siteLayout->addWidget(new QLabel(DialogText(IDS_SITE_URL), siteGroup));
    siteLayout->addWidget(m_pAddress);
    auto* explanation = Named(new QLabel(DialogText(IDC_EXPLANATION), siteGroup), IDC_EXPLANATION);
    explanation->setWordWrap(true);
    siteLayout->addWidget(explanation);
    auto* browserRow = new QHBoxLayout;
    browserRow->addWidget(new QLabel(DialogText(IDS_VIEW_USING), siteGroup));
    browserRow->addWidget(m_pBrowser, 1);
    siteLayout->addLayout(browserRow);
    layout->addWidget(siteGroup);

    auto* accountGroup = new QGroupBox(DialogText(IDS_ACCOUNT_GROUP), this);
    auto* accountRow = new QHBoxLayout(accountGroup);
    accountRow->addWidget(m_pAccount, 1);
    accountRow->addWidget(m_pManage);
    layout->addWidget(accountGroup);

    auto* settingsGroup = new QGroupBox(DialogText(IDS_SETTINGS_GROUP), this);
    auto* form = new QFormLayout(settingsGroup);
    form->addRow(m_pFtpAddress);
    form->addRow(DialogText(IDS_USER_NAME), m_pUserName);
    form->addRow(DialogText(IDS_PASSWORD), m_pPassword);
    form->addRow(QString(), m_pTest);
    layout->addWidget(settingsGroup);
    layout->addWidget(MakeOkCancelButtons(*this));

    // Connected before the combo has any rows, which is why LoadAccounts has to block the signal
    // while filling it.
    connect(m_pAccount, &QComboBox::currentIndexChanged, this, [this] { OnAccountSelected(); });
    connect(m_pManage, &QPushButton::clicked, this, [this] { OnManageAccounts(); });
    connect(m_pTest, &QPushButton::clicked, this, [this] { OnTest(); });
}

QuickPublishDlg::~QuickPublishDlg() = default;

QWidget* QuickPublishDlg::GetControl(UINT id) const
{
    // The search goes through all levels of children, as the controls sit inside group boxes. An
    // unknown id gives null.
    return findChild<QWidget*>(QString::number(id));
}

const CFTPInfo* QuickPublishDlg::SelectedAccount() const
{
    const int index = m_pAccount->currentIndex();
    // The index is -1 when no row is current. The pointer leads into m_accounts, so it must not be
    // kept across LoadAccounts, which refills the vector.
    return index >= 0 && index < int(m_accounts.size()) ? &m_accounts[size_t(index)] : nullptr;
}

void QuickPublishDlg::ShowSiteAddress()
{
    const CString address = m_pDocument ? m_pDocument->GetSiteBaseUrl() : CString();
    m_pAddress->setEditText(address.IsEmpty() ? DialogText(IDS_HTTP) : address.ToQString());
}

BOOL QuickPublishDlg::OnInitDialog()
{
    // The manager needs the document before LoadAccounts asks it for accounts.
    FTPAccountManager::Instance()->SetFTPInfoContainer(m_pDocument);
    FillHistory(m_pAddress, LoadResString(IDS_HISTORY_SECTION), kHistoryName);
    // Comes after the history is filled, so that the document's address is what the edit field
    // ends up showing.
    ShowSiteAddress();
    m_pBrowser->FillBrowsers();
    m_pBrowser->SelectBrowser(m_pDocument ? m_pDocument->GetKeyValues().m_strWebSiteBrowser : CString());
    LoadAccounts();
    return TRUE;
}

void QuickPublishDlg::LoadAccounts()
{
    FTPAccountManager* manager = FTPAccountManager::Instance();
    manager->LoadFTPAccountDetails(&m_accounts);
    {
        // The first row added to an empty combo becomes current and sends currentIndexChanged.
        // Unblocked, OnAccountSelected would save that first account as the last used one before
        // LoadLastFTPUsed below has read the real one.
        const QSignalBlocker quiet(m_pAccount);
        m_pAccount->clear();
        for (const CFTPInfo& account : m_accounts)
            m_pAccount->addItem(account.GetFriendlyName().ToQString());
        m_pAccount->setCurrentIndex(-1);
    }
    UpdateEnabling();
    if (m_accounts.empty()) {
        // With no current row this clears the user name, password and address fields.
        OnAccountSelected();
        return;
    }
    const QString lastUsed = manager->LoadLastFTPUsed().ToQString();
    int index = 0;
    if (!lastUsed.isEmpty()) {
        // Takes the first row that starts with the remembered name; if that account is gone,
        // findText gives -1 and the first row is used.
        index = m_pAccount->findText(lastUsed, Qt::MatchStartsWith);
        if (index < 0)
            index = 0;
    }
    // The handler is called by hand on the next line, so the signal is held back to keep it from
    // running twice.
    const QSignalBlocker quiet(m_pAccount);
    m_pAccount->setCurrentIndex(index);
    OnAccountSelected();
}

void QuickPublishDlg::UpdateEnabling()
{
    const bool any = !m_accounts.empty();
    m_pAccount->setEnabled(any);
    m_pUserName->setEnabled(any);
    m_pPassword->setEnabled(any);
}

void QuickPublishDlg::OnAccountSelected()
{
    const CFTPInfo* account = SelectedAccount();
    if (!account) {
        m_pUserName->clear();
        m_pPassword->clear();
        m_pFtpAddress->clear();
        return;
    }
    // Remembered at the moment of choosing, so the next LoadAccounts returns to this account even
    // if the dialog is cancelled.
    FTPAccountManager::Instance()->SaveLastFTPUsed(account->GetFriendlyName());
    if (m_pDocument)
        m_pDocument->SetFTPInfo(*account);
    m_pUserName->setText(account->GetUserName().ToQString());
    m_pPassword->setText(account->GetPassword().ToQString());
    m_pFtpAddress->setText(FtpAddress(*account).ToQString());
}

void QuickPublishDlg::OnManageAccounts()
{
    // ShowSiteAddress below rereads the address from the document, so an address typed but not yet
    // confirmed would be lost if it were not stored first.
    if (m_pDocument)
        m_pDocument->SetSiteBaseUrl(CString(m_pAddress->currentText().trimmed()));
    FTPAccountManager::Instance()->SetFTPInfoContainer(m_pDocument);
    FtpAccountMgr accounts(2, this);
    const bool ok = accounts.DoModal() == IDOK;
    ShowSiteAddress();
    // After a cancel the rows and m_accounts stay as they were, still matching each other.
    if (ok)
        LoadAccounts();
}

void QuickPublishDlg::OnTest()
{
    if (!m_pDocument)
        return;
    // What the user typed is what gets tried.
    CFTPInfo account = m_pDocument->GetFTPInfo();
    // Only the local copy is changed, so a test leaves the document's account alone. The user name
    // is trimmed but the password is not, as spaces may belong to it.
    account.SetUserName(CString(m_pUserName->text().trimmed()));
    account.SetPassword(CString(m_pPassword->text()));
    FtpAccountMgr::TestConnection(account, this);
}

void QuickPublishDlg::OnOK()
{
    const CFTPInfo* account = SelectedAccount();
    QString typedAddress = m_pAddress->currentText().trimmed();
    // "http://" alone is the empty address the combo starts with.
    if (typedAddress.compare(DialogText(IDS_HTTP), Qt::CaseInsensitive) == 0)
        typedAddress.clear();
    if (m_pDocument && account && !account->GetHttpUrl().IsEmpty() && !typedAddress.isEmpty() &&
        account->GetHttpUrl().ToQString() != typedAddress) {
        // Stored before asking, because ShowSiteAddress afterwards overwrites the combo with the
        // document's address. If the user declines, the dialog stays open with that address.
        m_pDocument->SetSiteBaseUrl(CString(typedAddress));
        FtpBaseUrlMismatchDlg mismatch(*account, this);
        const bool goOn = mismatch.DoModal() == IDOK;
        ShowSiteAddress();
        if (!goOn)
            return;
    }
    QString address = m_pAddress->currentText().trimmed();
    address.replace(u'\\', u'/');
    if (address.compare(DialogText(IDS_HTTP), Qt::CaseInsensitive) == 0)
        address.clear();
    SaveHistory(CString(address), LoadResString(IDS_HISTORY_SECTION), kHistoryName);
    if (m_pDocument) {
        m_pDocument->SetSiteBaseUrl(CString(address));
        // With no browser selected the document keeps the name it had.
        if (m_pBrowser->currentIndex() >= 0)
            m_pDocument->GetKeyValues().m_strWebSiteBrowser = m_pBrowser->GetSelectedName();
    }
    if (account && m_pDocument) {
        FTPAccountManager* manager = FTPAccountManager::Instance();
        manager->SaveLastFTPUsed(account->GetFriendlyName());
        const CString user(m_pUserName->text().trimmed());
        const CString password(m_pPassword->text());
        // A copy of the document's account; changes reach the document only through SetFTPInfo.
        CFTPInfo current = m_pDocument->GetFTPInfo();
        // For an account stored in the document, a change to either field writes both back.
        // Otherwise only a changed password is taken over, and only if the account does not save
        // passwords.
        if (account->IsStoredInDocument() && (!(user == account->GetUserName()) || !(password == account->GetPassword()))) {
            current.SetUserName(user);
            current.SetPassword(password);
            m_pDocument->SetFTPInfo(current);
        } else if (!account->IsSavePassword() && !(password == current.GetPassword())) {
            // A password typed for an account kept elsewhere lasts for the
            // run; it is never stored.
            current.SetPassword(password);
            m_pDocument->SetFTPInfo(current);
        }
        // Runs after both branches, so the manager gets the password as just updated.
        if (!current.IsSavePassword())
            manager->SetSessionPassword(current);
    }
    VCResourceDialog::OnOK();
}
