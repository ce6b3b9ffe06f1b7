/*
 * Edits the site's base URL and chooses the FTP account used for publishing, two parts that are
 * saved in different ways. The URL and the absolute links flag wait in members until Apply puts
 * them in the command, except that opening the account manager stores the typed URL at once.
 * Account choices are written straight to the document and to FTPAccountManager as the selection
 * changes. Combo box rows and m_Accounts run in parallel, and Selected relies on that. OnSetActive
 * marks the page as visited, and without that mark Apply does nothing.
 */
#include "web/sitemanager/sheets/WebSitePublishingDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/web/WebSitePropertiesCmd.h"
#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/FtpAccountMgr.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/publish/ui/WebSiteBaseUrlDlg.h"

namespace {

bool IsBareScheme(const QString& url)
{
    return url.compare(QLatin1String("http://"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Copying both values here gives GetTypedUrl an answer even if the page is never opened.
WebSitePublishingDlg::WebSitePublishingDlg(DornelDoc* document) : CPropertyPage(IDD), m_pDocument(document)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Publishing");
    if (document) {
        m_strUrl = document->GetKeyValues().m_strSiteBaseUrl;
        m_bAbsolute = document->GetKeyValues().m_bForceAbsoluteLinks;
    }
}

BOOL WebSitePublishingDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* site = new QGroupBox(this);
    auto* siteBox = new QVBoxLayout(site);
    siteBox->addWidget(new QLabel(QStringLiteral("URL of this site:"), site));
    m_pUrl = new QLineEdit(site);
    m_pUrl->setObjectName(QString::number(IDC_URL));
    siteBox->addWidget(m_pUrl);
    auto* note = new QLabel(ReplaceVersionPlaceholders(
                                CString(u"In certain circumstances, %=ShortProductName% needs to know this, for "
                                        u"example when creating absolute URLs for RSS feeds."))
                                .ToQString(),
                            site);
    note->setObjectName(QString::number(IDC_URL_NOTE));
    note->setWordWrap(true);
    siteBox->addWidget(note);
    m_pAbsolute = new QCheckBox(QStringLiteral("Turn all local URLs into absolute URLs"), site);
    m_pAbsolute->setObjectName(QString::number(IDC_ABSOLUTE_LINKS));
    m_pAbsolute->setChecked(m_bAbsolute);
    siteBox->addWidget(m_pAbsolute);
    layout->addWidget(site);

    auto* ftp = new QGroupBox(this);
    auto* form = new QFormLayout(ftp);
    auto* accountRow = new QHBoxLayout;
    m_pAccount = new QComboBox(ftp);
    m_pAccount->setObjectName(QString::number(IDC_ACCOUNT));
    m_pManage = new QPushButton(QStringLiteral("&Manage Accounts"), ftp);
    m_pManage->setObjectName(QString::number(IDC_MANAGE_ACCOUNTS));
    accountRow->addWidget(m_pAccount, 1);
    accountRow->addWidget(m_pManage);
    form->addRow(accountRow);
    m_pSaveInSite = new QCheckBox(QStringLiteral("Save inside this site"), ftp);
    m_pSaveInSite->setObjectName(QString::number(IDC_SAVE_IN_SITE));
    form->addRow(m_pSaveInSite);
    m_pAddress = new QLineEdit(ftp);
    m_pAddress->setObjectName(QString::number(IDC_ADDRESS));
    // The address, user name and password only mirror the selected account; OnSelectionChanged
    // fills them, and edits belong in the account manager.
    m_pAddress->setReadOnly(true);
    form->addRow(m_pAddress);
    m_pUserName = new QLineEdit(ftp);
    m_pUserName->setObjectName(QString::number(IDC_USER_NAME));
    m_pUserName->setReadOnly(true);
    form->addRow(QStringLiteral("Username:"), m_pUserName);
    m_pPassword = new QLineEdit(ftp);
    m_pPassword->setObjectName(QString::number(IDC_PASSWORD));
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPassword->setReadOnly(true);
    form->addRow(QStringLiteral("Password:"), m_pPassword);
    m_pTest = new QPushButton(QStringLiteral("&Test"), ftp);
    m_pTest->setObjectName(QString::number(IDC_TEST));
    form->addRow(m_pTest);
    layout->addWidget(ftp);
    layout->addStretch(1);

    // The list is filled and the selection made before any signal is connected, so the handler
    // does not run for these steps. It is called once by hand below.
    FillAccounts();
    if (m_pAccount->count() > 0) {
        // The last account by the start of its name, else the first.
        const CString last = FTPAccountManager::Instance()->LoadLastFTPUsed();
        // Looser than the exact match in FillAccounts: a remembered "Home" also selects an account
        // called "Home server". With several candidates findText returns the first.
        int found = last.IsEmpty() ? -1 : m_pAccount->findText(last.ToQString(), Qt::MatchStartsWith);
        m_pAccount->setCurrentIndex(found < 0 ? 0 : found);
        // The box has to be set before OnSelectionChanged, which clears the flag on every account
        // and then sets it again from the box.
        if (CFTPInfo* account = Selected())
            m_pSaveInSite->setChecked(account->IsStoredInDocument());
    }
    OnSelectionChanged();
    UpdateEnabling();
    connect(m_pAccount, &QComboBox::currentIndexChanged, this, [this] { OnSelectionChanged(); });
    // Uses clicked rather than toggled because OnSelectionChanged itself calls setChecked, which
    // emits toggled but not clicked. The handler therefore does not trigger itself.
    connect(m_pSaveInSite, &QCheckBox::clicked, this, [this] { OnSelectionChanged(); });
    connect(m_pManage, &QPushButton::clicked, this, [this] { OnManageAccounts(); });
    connect(m_pTest, &QPushButton::clicked, this, [this] { OnTest(); });
    return TRUE;
}

void WebSitePublishingDlg::FillAccounts()
{
    FTPAccountManager* manager = FTPAccountManager::Instance();
    // Names this document as the container before loading, so the manager works with the right
    // site.
    manager->SetFTPInfoContainer(m_pDocument);
    m_Accounts.clear();
    manager->LoadFTPAccountDetails(&m_Accounts);
    // Adding the first item to an empty combo box makes it current and emits currentIndexChanged.
    // OnSelectionChanged would then save that first account as the last used, before the
    // remembered name is read below. Since signals are blocked, callers must refresh the fields
    // themselves.
    const QSignalBlocker blocker(m_pAccount);
    m_pAccount->clear();
    for (const CFTPInfo& account : m_Accounts)
        m_pAccount->addItem(account.GetFriendlyName().ToQString());
    const QString last = manager->LoadLastFTPUsed().ToQString();
    const int exact = last.isEmpty() ? -1 : m_pAccount->findText(last, Qt::MatchExactly);
    m_pAccount->setCurrentIndex(exact >= 0 ? exact : (m_pAccount->count() > 0 ? 0 : -1));
}

// The pointer leads into m_Accounts and is no longer valid after the next FillAccounts. Returns
// null when nothing is selected or the combo box does not exist yet.
CFTPInfo* WebSitePublishingDlg::Selected()
{
    const int index = m_pAccount ? m_pAccount->currentIndex() : -1;
    return index >= 0 && index < static_cast<int>(m_Accounts.size()) ? &m_Accounts[static_cast<size_t>(index)]
                                                                      : nullptr;
}

void WebSitePublishingDlg::OnSelectionChanged()
{
    // Clearing all the flags first means that at most one account, the selected one, ends up
    // marked as stored in the document.
    for (CFTPInfo& account : m_Accounts)
        account.SetStoredInDocument(false);
    CFTPInfo* account = Selected();
    // With no account the fields are emptied, but neither the document nor the remembered name is
    // touched.
    if (!account) {
        m_pUserName->clear();
        m_pPassword->clear();
        m_pAddress->clear();
        m_pSaveInSite->setChecked(false);
        return;
    }
    FTPAccountManager::Instance()->SaveLastFTPUsed(account->GetFriendlyName());
    // Either branch writes to the document immediately. With the box unticked, an empty CFTPInfo
    // replaces whatever account the document held.
    if (m_pSaveInSite->isChecked()) {
        account->SetStoredInDocument(true);
        if (m_pDocument)
            m_pDocument->SetFTPInfo(*account);
    } else {
        account->SetStoredInDocument(false);
        if (m_pDocument)
            m_pDocument->SetFTPInfo(CFTPInfo());
    }
    m_pUserName->setText(account->GetUserName().ToQString());
    m_pPassword->setText(account->GetPassword().ToQString());
    m_pAddress->setText(QStringLiteral("ftp://") + account->GetServer().ToQString() + QLatin1Char('/') +
                        account->GetSubFolder().ToQString());
    m_pSaveInSite->setChecked(account->IsStoredInDocument());
}

void WebSitePublishingDlg::UpdateEnabling()
{
    const bool any = m_pAccount->count() > 0;
    m_pAccount->setEnabled(any);
    m_pUserName->setEnabled(any);
    m_pPassword->setEnabled(any);
}

void WebSitePublishingDlg::OnManageAccounts()
{
    if (m_pDocument) {
        // The account dialog may read the address, so the typed one is
        // stored first, straight into the document.
        QString typed = m_pUrl->text().trimmed();
        if (!typed.isEmpty() && !typed.endsWith(QLatin1Char('/')) && !typed.endsWith(QLatin1Char('\\')))
            typed += QLatin1Char('/');
        m_pDocument->GetKeyValues().m_strSiteBaseUrl = CString(IsBareScheme(typed) ? QString() : typed);
        FTPAccountManager::Instance()->SetFTPInfoContainer(m_pDocument);
    }
    FtpAccountMgr dialog(2, this);
    const int result = DialogService::RunModal(dialog);
    // Read back whatever the result, so that the field agrees with the document even after Cancel.
    m_strUrl = m_pDocument ? m_pDocument->GetKeyValues().m_strSiteBaseUrl : CString();
    m_pUrl->setText(m_strUrl.IsEmpty() ? DialogText(IDS_HTTP) : m_strUrl.ToQString());
    if (result == IDOK) {
        // FillAccounts blocks the combo box signals, hence the explicit call to OnSelectionChanged
        // after it.
        FillAccounts();
        OnSelectionChanged();
        UpdateEnabling();
    }
}

void WebSitePublishingDlg::OnTest()
{
    if (m_pDocument)
        FtpAccountMgr::TestConnection(m_pDocument->GetFTPInfo(), this);
}

BOOL WebSitePublishingDlg::OnSetActive()
{
    // Until the widgets exist there is no field to fill, but the visit is still noted.
    if (m_pUrl) {
        m_strUrl = m_pDocument ? m_pDocument->GetKeyValues().m_strSiteBaseUrl : m_strUrl;
        m_pUrl->setText(m_strUrl.IsEmpty() ? DialogText(IDS_HTTP) : m_strUrl.ToQString());
    }
    // From now on GetTypedUrl reads the field rather than the member, and Apply is allowed to
    // record changes.
    m_bVisited = true;
    return CPropertyPage::OnSetActive();
}

// Repeats the save for the selected account when the page is left. Unlike OnSelectionChanged, it
// leaves the document's account alone if the box is unticked.
void WebSitePublishingDlg::KeepSelected()
{
    CFTPInfo* account = Selected();
    if (!account)
        return;
    FTPAccountManager::Instance()->SaveLastFTPUsed(account->GetFriendlyName());
    if (m_pSaveInSite->isChecked()) {
        account->SetStoredInDocument(true);
        // An account kept in the site is marked as not stored in the registry.
        account->SetStoredInRegistry(false);
        if (m_pDocument)
            m_pDocument->SetFTPInfo(*account);
    }
}

BOOL WebSitePublishingDlg::OnKillActive()
{
    if (!m_pUrl)
        return TRUE;
    // Writing the normalised form back shows the user what will be stored. An empty result brings
    // back the prefilled scheme.
    m_strUrl = WebSiteBaseUrlDlg::NormaliseUrl(CString(m_pUrl->text()));
    m_pUrl->setText(m_strUrl.IsEmpty() ? DialogText(IDS_HTTP) : m_strUrl.ToQString());
    m_bAbsolute = m_pAbsolute->isChecked();
    // Local links cannot be made absolute without a base address, so the page keeps the focus.
    // KeepSelected is skipped in that case, as it comes after this return.
    if (m_bAbsolute && m_strUrl.IsEmpty()) {
        MessageBoxService::Show(IDS_URL_NEEDED, MB_OK | MB_ICONWARNING, this);
        m_pUrl->setFocus();
        return FALSE;
    }
    KeepSelected();
    return TRUE;
}

// Reads the live field on a visited page, without changing it or the member. The sheet uses this
// after OK to decide whether a site address still has to be asked for.
CString WebSitePublishingDlg::GetTypedUrl() const
{
    if (!m_bVisited || !m_pUrl)
        return m_strUrl;
    return WebSiteBaseUrlDlg::NormaliseUrl(CString(m_pUrl->text()));
}

void WebSitePublishingDlg::Apply(WebSitePropertiesCmd& command)
{
    if (!m_bVisited || !m_pDocument)
        return;
    // A bare scheme is turned into an empty address before comparing, so the prefilled text alone
    // does not count as a change.
    const CString url = IsBareScheme(m_strUrl.ToQString()) ? CString() : m_strUrl;
    const DocumentKeyValues& values = m_pDocument->GetKeyValues();
    // The two values share one setter, so changing only the flag passes the URL along too.
    if (url != values.m_strSiteBaseUrl || m_bAbsolute != values.m_bForceAbsoluteLinks)
        command.SetBaseUrl(url, m_bAbsolute);
}

// Fills the member only when it is empty, so an address the user typed is never replaced by the
// document's.
void WebSitePublishingDlg::TakeDocumentUrl()
{
    if (m_pDocument && m_strUrl.IsEmpty())
        m_strUrl = m_pDocument->GetKeyValues().m_strSiteBaseUrl;
}
