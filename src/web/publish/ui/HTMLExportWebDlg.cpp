/*
 * Lets the user choose pages, an FTP account and upload options for publishing to a web server.
 * LoadAccounts fills the list, and the selected row, an index into m_accounts, decides what the
 * server, user and password fields show. OnOK reads the controls, has Validate copy the selected
 * account into m_pChosenAccount, and warns if the account's web address differs from the site's.
 * It then goes straight to FinishOK or, for an account on the hosting service, sends a status
 * query whose answer leads there later, the dialog staying open meanwhile. FinishOK updates the
 * document, remembers the options and ends the dialog.
 */
#include "web/publish/ui/HTMLExportWebDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAsyncHttpSocket.h"
#include "platform/common/VCRegistry.h"
#include "platform/inet/HostingStatusAnswer.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/inet/FTPInfoContainer.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/FtpAccountMgr.h"
#include "platform/ui/FtpBaseUrlMismatchDlg.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/export/publish/WebPublishOptionsCmd.h"
#include "web/publish/ui/DocStructureTreeTessary.h"

namespace {

// One for the program's run.
bool g_bRememberedPublishAll = false;
// Written by FinishOK with dependent options already cleared: incremental and deleting are set
// only with unattended, and the remote check only with incremental.
CInetUploadOptions g_RememberedOptions;
QRect g_SavedRect;

const CString kHostingDomain(u"HostingDomain");
const CString kHostingControlHost(u"HostingControlHost");

// The id becomes the object name in decimal, so IDC_UNATTENDED gives "27424". Returning the widget
// with its own type lets creation and naming share one expression.
template <typename Widget> Widget* Named(Widget* widget, UINT id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

// Without a registry the setting reads as empty, which IsHostingAccount takes to mean that no
// account is a hosting account.
CString FtpSetting(const CString& name)
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    return registry ? registry->GetString(FTPAccountManager::SettingsKey(), name) : CString();
}

} // namespace

HTMLExportWebDlg::HTMLExportWebDlg(DornelView* view, DornelDoc* document, int initialPage, QWidget* parent)
    : HTMLExportBaseDlg(document, IDD, initialPage, parent), m_pView(view)
{
    setWindowTitle(DialogText(IDD));
    SetPublishAll(IsNeverPublished() ? true : g_bRememberedPublishAll);
    // Without a document the back-up starts switched off.
    m_bBackupDocument = document && document->GetKeyValues().m_bBackupDocument;
    m_UploadOptions = g_RememberedOptions;

    auto* top = new QHBoxLayout;
    auto* automatic = Named(new QGroupBox(DialogText(IDC_AUTOMATIC_GROUP), this), IDC_AUTOMATIC_GROUP);
    auto* options = new QVBoxLayout(automatic);
    m_pUnattended = Named(new QCheckBox(DialogText(IDC_UNATTENDED), automatic), IDC_UNATTENDED);
    m_pIncremental = Named(new QCheckBox(DialogText(IDC_INCREMENTAL), automatic), IDC_INCREMENTAL);
    m_pCheckRemote = Named(new QCheckBox(DialogText(IDC_CHECK_REMOTE), automatic), IDC_CHECK_REMOTE);
    m_pDeleteUnused = Named(new QCheckBox(DialogText(IDC_DELETE_UNUSED), automatic), IDC_DELETE_UNUSED);
    for (QCheckBox* box : {m_pUnattended, m_pIncremental, m_pCheckRemote, m_pDeleteUnused})
        options->addWidget(box);
    top->addWidget(automatic);

    auto* side = new QVBoxLayout;
    auto* hostingGroup = Named(new QGroupBox(DialogText(IDC_HOSTING_GROUP), this), IDC_HOSTING_GROUP);
    auto* hostingLayout = new QVBoxLayout(hostingGroup);
    m_pHosting = Named(new QPushButton(DialogText(IDC_HOSTING), hostingGroup), IDC_HOSTING);
    // The web-service dialog that signs up for hosting is not built yet.
    m_pHosting->setEnabled(false);
    hostingLayout->addWidget(m_pHosting);
    side->addWidget(hostingGroup);
    auto* checkerGroup = Named(new QGroupBox(DialogText(IDC_SITE_CHECKER_GROUP), this), IDC_SITE_CHECKER_GROUP);
    auto* checkerLayout = new QVBoxLayout(checkerGroup);
    // The base keeps the (disabled) site checker button; it moves here.
    if (QWidget* checker = GetControl(IDC_SITE_CHECKER))
        checkerLayout->addWidget(checker);
    side->addWidget(checkerGroup);
    top->addLayout(side);
    GetTopLayout()->addLayout(top);

    auto* accountGroup = Named(new QGroupBox(DialogText(IDS_ACCOUNT_GROUP), this), IDC_ACCOUNT_GROUP);
    auto* accountLayout = new QVBoxLayout(accountGroup);
    auto* chooser = new QHBoxLayout;
    m_pAccount = Named(new QComboBox(accountGroup), IDC_ACCOUNT);
    m_pAccounts = Named(new QPushButton(DialogText(IDC_ACCOUNTS), accountGroup), IDC_ACCOUNTS);
    chooser->addWidget(m_pAccount, 1);
    chooser->addWidget(m_pAccounts);
    accountLayout->addLayout(chooser);
    auto* fields = new QFormLayout;
    m_pServer = Named(new QLineEdit(accountGroup), IDC_SERVER);
    // Server and user name only mirror the selected account and are changed through the accounts
    // dialog; the password is the one account field that can be typed here.
    m_pServer->setReadOnly(true);
    m_pUserName = Named(new QLineEdit(accountGroup), IDC_USER_NAME);
    m_pUserName->setReadOnly(true);
    m_pPassword = Named(new QLineEdit(accountGroup), IDC_PASSWORD);
    m_pPassword->setEchoMode(QLineEdit::Password);
    fields->addRow(DialogText(IDS_SERVER), m_pServer);
    fields->addRow(DialogText(IDS_USER_NAME), m_pUserName);
    fields->addRow(DialogText(IDS_PASSWORD), m_pPassword);
    accountLayout->addLayout(fields);
    GetTopLayout()->addWidget(accountGroup);

    m_pBackup = Named(new QCheckBox(DialogText(IDC_BACKUP), this), IDC_BACKUP);
    GetTopLayout()->addWidget(m_pBackup);

    RzAddControl(hostingGroup, FollowBottom);
    RzAddControl(m_pHosting, FollowBottom);
    RzAddControl(checkerGroup, FollowBottom);
    RzAddControl(accountGroup, StretchWidth);
    RzAddControl(m_pAccount, StretchWidth);
    RzAddControl(m_pAccounts, FollowRight);
    RzAddControl(m_pServer, StretchWidth);
    RzAddControl(GetControl(IDC_PAGE_RANGE), StretchWidth | StretchHeight);
    RzAddControl(GetPageTree(), StretchWidth | StretchHeight);
    RzAddControl(m_pBackup, FollowBottom);
    for (const UINT id : {UINT(IDOK), UINT(IDCANCEL), UINT(IDC_HELP)})
        RzAddControl(GetControl(id), FollowRight | FollowBottom);

    // The clicked signal comes from the user's clicks and not from setChecked, so code that sets
    // these boxes must call UpdateOptionEnabling itself, as OnInitDialog does.
    connect(m_pUnattended, &QCheckBox::clicked, this, [this] { UpdateOptionEnabling(); });
    connect(m_pIncremental, &QCheckBox::clicked, this, [this] { UpdateOptionEnabling(); });
    // Unlike clicked, this signal also fires when code changes the index, which is why
    // LoadAccounts blocks it while it refills the list.
    connect(m_pAccount, &QComboBox::currentIndexChanged, this, [this] { ShowSelectedAccount(); });
    connect(m_pAccounts, &QPushButton::clicked, this, [this] { OnAccounts(); });
}

HTMLExportWebDlg::~HTMLExportWebDlg()
{
    if (IsInitialised())
        g_SavedRect = RzSavePosition(this);
}

CInetUploadOptions HTMLExportWebDlg::GetRememberedOptions()
{
    return g_RememberedOptions;
}

void HTMLExportWebDlg::ResetRemembered()
{
    g_bRememberedPublishAll = false;
    g_RememberedOptions = CInetUploadOptions();
    g_SavedRect = QRect();
}

CString HTMLExportWebDlg::GetHostingDomain()
{
    return FtpSetting(kHostingDomain);
}

CString HTMLExportWebDlg::GetHostingControlHost()
{
    return FtpSetting(kHostingControlHost);
}

bool HTMLExportWebDlg::IsHostingAccount(const CFTPInfo& account)
{
    const QString domain = GetHostingDomain().ToQString();
    // The empty check is needed because every string ends with an empty one, which would make each
    // account a hosting account. With the domain host.test, the server ftp.host.test matches; case
    // counts.
    return !domain.isEmpty() && account.GetServer().ToQString().endsWith(domain, Qt::CaseSensitive);
}

bool HTMLExportWebDlg::DoDataExchange(bool save)
{
    if (!HTMLExportBaseDlg::DoDataExchange(save))
        return false;
    // The boxes are read as they stand, even when disabled, so m_UploadOptions may hold
    // incremental without unattended until FinishOK clears it. The account and password are not
    // exchanged here; Validate picks them up.
    if (save) {
        m_bBackupDocument = m_pBackup->isChecked();
        m_UploadOptions.unattended = m_pUnattended->isChecked();
        m_UploadOptions.incremental = m_pIncremental->isChecked();
        m_UploadOptions.deleteUnusedFiles = m_pDeleteUnused->isChecked();
        m_UploadOptions.checkRemoteFiles = m_pCheckRemote->isChecked();
    } else {
        m_pBackup->setChecked(m_bBackupDocument);
        m_pUnattended->setChecked(m_UploadOptions.unattended);
        m_pIncremental->setChecked(m_UploadOptions.incremental);
        m_pDeleteUnused->setChecked(m_UploadOptions.deleteUnusedFiles);
        m_pCheckRemote->setChecked(m_UploadOptions.checkRemoteFiles);
    }
    return true;
}

BOOL HTMLExportWebDlg::OnInitDialog()
{
    HTMLExportBaseDlg::OnInitDialog();
    RzLoadPosition(this, g_SavedRect);
    LoadAccounts();
    // Reads the check boxes and not m_UploadOptions, so the boxes must have their values by now.
    UpdateOptionEnabling();
    return TRUE;
}

// Runs when the dialog opens and again after the accounts dialog. It replaces the contents of
// m_accounts, so a pointer from SelectedAccount must not be kept across a call.
void HTMLExportWebDlg::LoadAccounts()
{
    FTPAccountManager* manager = FTPAccountManager::Instance();
    // The manager is shared, and OnOK later asks it for this same container to learn the site's
    // address.
    manager->SetFTPInfoContainer(GetDocument());
    manager->LoadFTPAccountDetails(&m_accounts);
    const CString lastUsed = manager->LoadLastFTPUsed();
    // Clearing and adding would otherwise call ShowSelectedAccount on a half-filled list; it is
    // called once at the end instead.
    const QSignalBlocker quiet(m_pAccount);
    m_pAccount->clear();
    int selected = -1;
    for (int i = 0; i < int(m_accounts.size()); ++i) {
        m_pAccount->addItem(m_accounts[size_t(i)].GetFriendlyName().ToQString());
        // If two accounts share the name, the first one wins.
        if (selected < 0 && m_accounts[size_t(i)].GetFriendlyName() == lastUsed)
            selected = i;
    }
    const bool any = m_pAccount->count() > 0;
    // A last used account that is gone from the list falls back to the first row. With no accounts
    // the index stays -1, and both the list and OK are disabled.
    if (any && selected < 0)
        selected = 0;
    m_pAccount->setCurrentIndex(selected);
    m_pAccount->setEnabled(any);
    if (QWidget* ok = GetControl(IDOK))
        ok->setEnabled(any);
    ShowSelectedAccount();
}

const CFTPInfo* HTMLExportWebDlg::SelectedAccount() const
{
    const int index = m_pAccount->currentIndex();
    // Rows and m_accounts are filled in the same order, so the row number is the index. An empty
    // list has index -1 and gives null.
    return index >= 0 && index < int(m_accounts.size()) ? &m_accounts[size_t(index)] : nullptr;
}

void HTMLExportWebDlg::ShowSelectedAccount()
{
    const CFTPInfo* account = SelectedAccount();
    m_pServer->setText(account ? account->GetServer().ToQString() : QString());
    m_pUserName->setText(account ? account->GetUserName().ToQString() : QString());
    const bool kept = account && account->IsSavePassword();
    // The field can be edited only for an account that does not keep its password; for one that
    // does, the stored password is shown and locked.
    m_pPassword->setEnabled(account && !kept);
    // A password not kept still lasts for the run once typed, so a second
    // publish of the run does not log in without one.
    m_pPassword->setText(account ? account->GetPassword().ToQString() : QString());
}

// Disabling a box does not uncheck it, so switching unattended off and on again brings back the
// earlier choices. The remote check needs both unattended and incremental.
void HTMLExportWebDlg::UpdateOptionEnabling()
{
    const bool unattended = m_pUnattended->isChecked();
    m_pIncremental->setEnabled(unattended);
    m_pDeleteUnused->setEnabled(unattended);
    m_pCheckRemote->setEnabled(unattended && m_pIncremental->isChecked());
}

void HTMLExportWebDlg::OnAccounts()
{
    // Taken before LoadAccounts, which refills the password field from the account and would lose
    // what was typed.
    const QString typed = m_pPassword->text();
    FtpAccountMgr accounts(0, this);
    accounts.SetDefaultAccount(CString(m_pAccount->currentText()));
    QString password = typed;
    // On OK the password from the accounts dialog replaces the typed one; on Cancel the typed one
    // is put back. The list is reloaded in both cases.
    if (accounts.DoModal() == IDOK)
        password = accounts.GetFtpInfo().GetPassword().ToQString();
    LoadAccounts();
    const CFTPInfo* account = SelectedAccount();
    if (account && !account->IsSavePassword())
        m_pPassword->setText(password);
}

bool HTMLExportWebDlg::Validate()
{
    if (!HTMLExportBaseDlg::Validate())
        return false;
    // Dropping the earlier choice first makes a null pointer mean that no account is selected.
    // Validate still returns true then, and OnOK does the stopping.
    m_pChosenAccount.reset();
    if (const CFTPInfo* account = SelectedAccount()) {
        // A copy, so that it outlives a reload of m_accounts and can take the typed password
        // without changing the list.
        m_pChosenAccount = std::make_unique<CFTPInfo>(*account);
        if (!m_pChosenAccount->IsSavePassword()) {
            // Typed for this publish: the chosen copy has it, the stored
            // account never does; it lasts for the program's run.
            m_pChosenAccount->SetPassword(CString(m_pPassword->text()));
            FTPAccountManager::Instance()->SetSessionPassword(*m_pChosenAccount);
        }
    }
    return true;
}

void HTMLExportWebDlg::OnOK()
{
    // The controls are read first, so that Validate and the steps after it work on what the user
    // sees.
    if (!UpdateData(true) || !Validate())
        return;
    FTPAccountManager* manager = FTPAccountManager::Instance();
    FTPInfoContainer* site = manager->GetFTPInfoContainer();
    const CString siteUrl = site ? site->GetSiteBaseUrl() : CString();
    if (!m_pChosenAccount)
        return;
    // Saved before the questions below, so the account is preselected next time even if this OK
    // goes no further.
    manager->SaveLastFTPUsed(m_pChosenAccount->GetFriendlyName());
    const CString& accountUrl = m_pChosenAccount->GetHttpUrl();
    // The warning needs both addresses: if either is empty there is nothing to compare. Cancelling
    // it returns to the open dialog.
    if (!accountUrl.IsEmpty() && !siteUrl.IsEmpty() && !(accountUrl == siteUrl)) {
        FtpBaseUrlMismatchDlg mismatch(*m_pChosenAccount, this);
        if (mismatch.DoModal() != IDOK)
            return;
    }
    // Returns with the dialog still open; OnStatusDataReceived calls FinishOK if the service
    // reports the account ready.
    if (IsHostingAccount(*m_pChosenAccount)) {
        StartStatusQuery(*m_pChosenAccount);
        return;
    }
    FinishOK();
}

void HTMLExportWebDlg::StartStatusQuery(const CFTPInfo& account)
{
    // An answer to an earlier query can no longer arrive.
    m_pStatusSocket = std::make_unique<VCAsyncHttpSocket>(false);
    // The callbacks hold a bare this, so the socket must not outlive the dialog; m_pStatusSocket
    // owns it for that reason.
    m_pStatusSocket->OnDisconnect([this](const VCHttpSocketDisconnectEventArgs& args) { OnStatusDisconnect(args); });
    m_pStatusSocket->OnError([this](const VCHttpSocketErrorEventArgs& args) { OnStatusError(args); });
    m_pStatusSocket->OnDataReceived(
        [this](const VCHttpSocketDataReceivedEventArgs& args) { OnStatusDataReceived(args); });
    // Encoding keeps a name such as "a&b" in one parameter, as "a%26b"; a bare & would start
    // another. Passing both values in a single arg call leaves the percent signs inside them
    // untouched.
    const QString user = QString::fromLatin1(QUrl::toPercentEncoding(account.GetUserName().ToQString()));
    const QString address = QStringLiteral("http://%1/getUserStatus.php?username=%2")
                                .arg(GetHostingControlHost().ToQString(), user);
    m_pStatusSocket->BeginRequest(VCHttpRequestMethod::Get, address, 80);
}

// A disconnect alone decides nothing: the outcome comes from the received data or from the error
// callback.
void HTMLExportWebDlg::OnStatusDisconnect(const VCHttpSocketDisconnectEventArgs&)
{
}

// A failed query gives the same message as an account that is not ready. The dialog stays open,
// and pressing OK again goes through all the steps with a new socket.
void HTMLExportWebDlg::OnStatusError(const VCHttpSocketErrorEventArgs&)
{
    MessageBoxService::Show(IDS_NOT_READY, MB_OK, this);
}

void HTMLExportWebDlg::OnStatusDataReceived(const VCHttpSocketDataReceivedEventArgs& args)
{
    if (HostingStatusAnswer::IsReady(args.data))
        FinishOK();
    else
        MessageBoxService::Show(IDS_NOT_READY, MB_OK, this);
}

void HTMLExportWebDlg::FinishOK()
{
    // This can also be reached from a socket callback, so a further answer after the dialog has
    // ended must do nothing.
    if (IsEnded() || !m_pChosenAccount)
        return;
    DornelDoc* document = GetDocument();
    if (document) {
        const DocumentKeyValues& keys = document->GetKeyValues();
        const bool accountChanged = !(m_pChosenAccount->GetFriendlyName() == keys.m_strLastFTPAccount);
        // One command carries both settings even if just one of them changed, so they are undone
        // together. If neither changed, no command is issued.
        if (accountChanged || keys.m_bBackupDocument != m_bBackupDocument) {
            auto* command = new WebPublishOptionsCmd(*document);
            command->SetLastFTPAccount(m_pChosenAccount->GetFriendlyName());
            command->SetBackupDocument(m_bBackupDocument);
            CmdTransaction transaction(document, LoadResString(IDS_SET_PUBLISH_OPTIONS));
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
        }
    }
    // The choice of this OK, the first publish's too: a site published
    // whole once is published whole again until the user says otherwise.
    g_bRememberedPublishAll = GetPublishAll();
    // Comes after the command, so the document being saved already holds the new settings. If
    // saving is refused or cancelled the dialog stays open, with those settings and the all-pages
    // choice already kept.
    if (m_bBackupDocument && document && !document->SaveModified())
        return;
    // Clears options whose parent option is off. With unattended off, all four end up false
    // whatever the boxes say; with unattended on and incremental off, the remote check is dropped
    // while deleting stays as chosen.
    CInetUploadOptions remembered;
    remembered.unattended = m_UploadOptions.unattended;
    remembered.incremental = m_UploadOptions.unattended && m_UploadOptions.incremental;
    remembered.checkRemoteFiles = remembered.incremental && m_UploadOptions.checkRemoteFiles;
    remembered.deleteUnusedFiles = m_UploadOptions.unattended && m_UploadOptions.deleteUnusedFiles;
    g_RememberedOptions = remembered;
    // The caller reads the options as they take effect.
    m_UploadOptions = remembered;
    EndDialog(IDOK);
}

void HTMLExportWebDlg::OnCancel()
{
    // Dropping the socket first keeps a late answer from calling FinishOK on a dialog that is
    // being cancelled.
    m_pStatusSocket.reset();
    HTMLExportBaseDlg::OnCancel();
}
