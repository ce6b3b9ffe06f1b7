/*
 * Edits the upload accounts in a dialog, on its own list m_accounts, and saves through the account
 * manager only in OnOK. A row of the list widget and an entry of m_accounts share their index, so
 * adding or removing must change both. ReadFields copies the fields into the account at m_nShown,
 * and ShowFields fills them from the selected row; a change of row runs them in that order. While
 * ShowFields sets the widgets, m_bShowing keeps their signals from counting as input. Mode 0
 * chooses an account and needs a selection for OK; other modes do not.
 */
#include "platform/ui/FtpAccountMgr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/inet/CInetOperation.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIInetUploadHost.h"

namespace {

// Names a widget by its id in decimal, the key GetControl searches for, and returns it so that it
// can be made and named in one initialiser.
template <typename Widget> Widget* Named(Widget* widget, UINT id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace

FtpAccountMgr::FtpAccountMgr(int mode, QWidget* parent)
    : VCResourceDialog(mode == 0 ? IDS_CHOOSE_CAPTION : IDS_MANAGE_CAPTION, parent), m_nMode(mode),
      m_pList(Named(new QListWidget(this), IDC_ACCOUNTS)),
      m_pNew(Named(new QPushButton(DialogText(IDC_NEW), this), IDC_NEW)),
      m_pDelete(Named(new QPushButton(DialogText(IDC_DELETE), this), IDC_DELETE)),
      m_pFriendlyName(Named(new QLineEdit(this), IDC_FRIENDLY_NAME)),
      m_pProtocol(Named(new QComboBox(this), IDC_PROTOCOL)), m_pServer(Named(new QLineEdit(this), IDC_SERVER)),
      m_pPort(Named(new QSpinBox(this), IDC_PORT)), m_pSubFolder(Named(new QLineEdit(this), IDC_SUB_FOLDER)),
      m_pUserName(Named(new QLineEdit(this), IDC_USER_NAME)), m_pPassword(Named(new QLineEdit(this), IDC_PASSWORD)),
      m_pSavePassword(Named(new QCheckBox(DialogText(IDC_SAVE_PASSWORD), this), IDC_SAVE_PASSWORD)),
      m_pHttpUrl(Named(new QLineEdit(this), IDC_HTTP_URL)),
      m_pPassive(Named(new QCheckBox(DialogText(IDC_PASSIVE), this), IDC_PASSIVE)),
      m_pInDocument(Named(new QCheckBox(DialogText(IDC_IN_DOCUMENT), this), IDC_IN_DOCUMENT)),
      m_pTest(Named(new QPushButton(DialogText(IDC_TEST), this), IDC_TEST))
{
    setWindowTitle(DialogText(GetTemplateId()));
    for (const CFTPInfo::Protocol protocol : {CFTPInfo::Ftp, CFTPInfo::Ftps, CFTPInfo::Sftp}) {
        CFTPInfo named;
        named.SetProtocol(protocol);
        // The entry carries the protocol's value as data. ReadFields and ShowFields go by that
        // value, so the order of the entries is free.
        m_pProtocol->addItem(named.GetProtocolAsString().ToQString(), int(protocol));
    }
    // 0 stands for the protocol's standard port.
    m_pPort->setRange(0, 65535);
    m_pPort->setSpecialValueText(DialogText(IDS_STANDARD_PORT));
    m_pPassword->setEchoMode(QLineEdit::Password);

    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(m_pList);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(m_pNew);
    listButtons->addWidget(m_pDelete);
    left->addLayout(listButtons);
    columns->addLayout(left);
    auto* form = new QFormLayout;
    form->addRow(DialogText(IDC_FRIENDLY_NAME), m_pFriendlyName);
    form->addRow(DialogText(IDC_PROTOCOL), m_pProtocol);
    form->addRow(DialogText(IDC_SERVER), m_pServer);
    form->addRow(DialogText(IDC_PORT), m_pPort);
    form->addRow(DialogText(IDC_SUB_FOLDER), m_pSubFolder);
    form->addRow(DialogText(IDC_USER_NAME), m_pUserName);
    form->addRow(DialogText(IDC_PASSWORD), m_pPassword);
    form->addRow(QString(), m_pSavePassword);
    form->addRow(DialogText(IDC_HTTP_URL), m_pHttpUrl);
    form->addRow(QString(), m_pPassive);
    form->addRow(QString(), m_pInDocument);
    form->addRow(QString(), m_pTest);
    columns->addLayout(form);
    layout->addLayout(columns);
    layout->addWidget(MakeOkCancelButtons(*this, &m_pOK));

    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { OnSelectionChanged(); });
    connect(m_pNew, &QPushButton::clicked, this, [this] { OnNew(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(m_pTest, &QPushButton::clicked, this, [this] { OnTest(); });
    // textEdited comes from the user's typing, not from setText, so ShowFields does not set this
    // off. The list shows the name as typed, while the account gets it trimmed.
    connect(m_pFriendlyName, &QLineEdit::textEdited, this, [this] {
        ReadFields();
        if (QListWidgetItem* item = m_pList->currentItem())
            item->setText(m_pFriendlyName->text());
    });
    // setChecked in ShowFields emits toggled too; without the m_bShowing test, merely selecting an
    // account could clear the flags of the others. The selected account's own flag is stored
    // later, by ReadFields.
    connect(m_pInDocument, &QCheckBox::toggled, this, [this](bool on) {
        // The document holds one account of its own.
        if (m_bShowing || !on)
            return;
        for (int i = 0; i < int(m_accounts.size()); ++i)
            if (i != Selected())
                m_accounts[size_t(i)].SetStoredInDocument(false);
    });
}

QWidget* FtpAccountMgr::GetControl(UINT id) const
{
    return findChild<QWidget*>(QString::number(id));
}

int FtpAccountMgr::Selected() const
{
    return m_pList->currentRow();
}

BOOL FtpAccountMgr::OnInitDialog()
{
    FTPAccountManager::Instance()->LoadFTPAccountDetails(&m_accounts);
    int selected = m_accounts.empty() ? -1 : 0;
    for (int i = 0; i < int(m_accounts.size()); ++i) {
        m_pList->addItem(m_accounts[size_t(i)].GetFriendlyName().ToQString());
        // The first row is the fallback. When several names equal the default, the last of them is
        // selected.
        if (m_accounts[size_t(i)].GetFriendlyName() == m_strDefault)
            selected = i;
    }
    m_pList->setCurrentRow(selected);
    // With no accounts the current row stays at -1 and no signal comes, so the fields are emptied
    // and disabled here.
    ShowFields();
    return TRUE;
}

void FtpAccountMgr::ReadFields()
{
    // The fields belong to m_nShown, not to the current row: when a row change is reported, the
    // list has already moved on. An index outside the list means there is nothing to write to.
    if (m_bShowing || m_nShown < 0 || m_nShown >= int(m_accounts.size()))
        return;
    CFTPInfo& account = m_accounts[size_t(m_nShown)];
    account.SetFriendlyName(CString(m_pFriendlyName->text().trimmed()));
    account.SetProtocol(CFTPInfo::Protocol(m_pProtocol->currentData().toInt()));
    account.SetServer(CString(m_pServer->text().trimmed()));
    // A port of 0 in the field is stored as -1, and ShowFields turns a negative port back into 0;
    // 2121 passes through unchanged both ways.
    account.SetPort(m_pPort->value() == 0 ? -1 : m_pPort->value());
    account.SetSubFolder(CString(m_pSubFolder->text().trimmed()));
    account.SetUserName(CString(m_pUserName->text().trimmed()));
    // Unlike the other texts the password is not trimmed, since spaces may be part of it.
    account.SetPassword(CString(m_pPassword->text()));
    account.SetSavePassword(m_pSavePassword->isChecked());
    account.SetHttpUrl(CString(m_pHttpUrl->text().trimmed()));
    account.SetPassiveMode(m_pPassive->isChecked() ? 1 : 0);
    account.SetStoredInDocument(m_pInDocument->isChecked());
}

void FtpAccountMgr::ShowFields()
{
    m_bShowing = true;
    m_nShown = Selected();
    const bool any = m_nShown >= 0 && m_nShown < int(m_accounts.size());
    // With no row selected the fields show the values of a default account.
    const CFTPInfo account = any ? m_accounts[size_t(m_nShown)] : CFTPInfo();
    m_pFriendlyName->setText(account.GetFriendlyName().ToQString());
    m_pProtocol->setCurrentIndex(m_pProtocol->findData(int(account.GetProtocol())));
    m_pServer->setText(account.GetServer().ToQString());
    m_pPort->setValue(account.GetPort() < 0 ? 0 : account.GetPort());
    m_pSubFolder->setText(account.GetSubFolder().ToQString());
    m_pUserName->setText(account.GetUserName().ToQString());
    m_pPassword->setText(account.GetPassword().ToQString());
    m_pSavePassword->setChecked(account.IsSavePassword());
    m_pHttpUrl->setText(account.GetHttpUrl().ToQString());
    m_pPassive->setChecked(account.GetPassiveMode() != 0);
    m_pInDocument->setChecked(account.IsStoredInDocument());
    m_bShowing = false;
    UpdateEnabling();
}

void FtpAccountMgr::UpdateEnabling()
{
    const bool any = Selected() >= 0;
    for (QWidget* field : std::initializer_list<QWidget*>{m_pFriendlyName, m_pProtocol, m_pServer, m_pPort,
                                                          m_pSubFolder, m_pUserName, m_pPassword, m_pSavePassword,
                                                          m_pHttpUrl, m_pPassive, m_pDelete, m_pTest})
        field->setEnabled(any);
    // Only an open document can hold an account.
    m_pInDocument->setEnabled(any && FTPAccountManager::Instance()->GetFTPInfoContainer());
    // Managing may end with an empty list, but choosing needs a selected row.
    m_pOK->setEnabled(m_nMode != 0 || any);
}

void FtpAccountMgr::OnSelectionChanged()
{
    // Must come first: it still writes to the account shown before, and ShowFields then moves
    // m_nShown to the new row.
    ReadFields();
    ShowFields();
}

void FtpAccountMgr::OnNew()
{
    ReadFields();
    CFTPInfo account;
    account.SetFriendlyName(LoadResString(IDS_NEW_ACCOUNT));
    // The entry must exist before its row is selected, because setCurrentRow leads to ShowFields,
    // which reads it. With three accounts the new one gets index 3 in both lists.
    m_accounts.push_back(account);
    m_pList->addItem(account.GetFriendlyName().ToQString());
    m_pList->setCurrentRow(int(m_accounts.size()) - 1);
    m_pFriendlyName->setFocus();
    m_pFriendlyName->selectAll();
}

void FtpAccountMgr::OnDelete()
{
    const int row = Selected();
    if (row < 0)
        return;
    // Nothing counts as shown from here on, so a row change set off by takeItem does not write the
    // deleted account's fields into another account.
    m_nShown = -1;
    m_accounts.erase(m_accounts.begin() + row);
    // takeItem gives up ownership of the item, so it is deleted here.
    delete m_pList->takeItem(row);
    // The row may be reported while the list is still changing; showing the fields again matches
    // them to the row finally selected.
    ShowFields();
}

void FtpAccountMgr::OnTest()
{
    // Puts the typed values into the account first, so the test uses them even before they are
    // saved.
    ReadFields();
    const int row = Selected();
    if (row < 0)
        return;
    TestConnection(m_accounts[size_t(row)], this);
}

bool FtpAccountMgr::TestConnection(const CFTPInfo& account, QWidget* parent)
{
    VUIInetUploadHost host(parent);
    CInetOperation operation(parent);
    if (operation.TestConnection(account, &host)) {
        MessageBoxService::ShowText(IDS_CONNECTION_WORKS,
                                    CString(DialogText(IDS_CONNECTION_WORKS).arg(account.GetServer().ToQString())),
                                    MB_OK | MB_ICONINFORMATION, parent);
        return true;
    }
    // Both values go into one arg call, so a percent sign with a digit in the server's name is not
    // taken for the second place marker.
    MessageBoxService::ShowText(
        IDS_CONNECTION_FAILED,
        CString(DialogText(IDS_CONNECTION_FAILED).arg(account.GetServer().ToQString(), operation.GetLastError().ToQString())),
        MB_OK | MB_ICONWARNING, parent);
    return false;
}

void FtpAccountMgr::OnOK()
{
    ReadFields();
    // Every account is checked, not just the selected one. The first problem selects its row,
    // shows the message and leaves without saving.
    for (int i = 0; i < int(m_accounts.size()); ++i) {
        const CFTPInfo& account = m_accounts[size_t(i)];
        UINT problem = 0;
        if (account.GetFriendlyName().IsEmpty())
            problem = IDS_NAME_NEEDED;
        else if (account.GetServer().IsEmpty())
            problem = IDS_SERVER_NEEDED;
        // Compares with earlier rows only, so the later of two equal names is reported: "Home" in
        // row 0 and "HOME" in row 2 stop at row 2. A problem found above skips this search.
        for (int j = 0; j < i && !problem; ++j)
            if (m_accounts[size_t(j)].GetFriendlyName().CompareNoCase(account.GetFriendlyName()) == 0)
                problem = IDS_NAME_TWICE;
        if (problem) {
            m_pList->setCurrentRow(i);
            MessageBoxService::Show(problem, MB_OK | MB_ICONWARNING, this);
            return;
        }
    }
    if (m_nMode == 0 && Selected() < 0)
        return;
    FTPAccountManager* manager = FTPAccountManager::Instance();
    // A failed save brings a warning but does not stop the rest: the choice is still taken and the
    // base class's OnOK still runs.
    if (!manager->SaveAccountDetails(m_accounts))
        MessageBoxService::ShowText(IDS_PASSWORD_NOT_KEPT,
                                    CString(DialogText(IDS_PASSWORD_NOT_KEPT).arg(manager->GetLastError())),
                                    MB_OK | MB_ICONWARNING, this);
    // Set before the base class's OnOK runs. Without a selection the result is a default account,
    // and an empty name is not saved as the last one used.
    m_chosen = Selected() >= 0 ? m_accounts[size_t(Selected())] : CFTPInfo();
    if (!m_chosen.GetFriendlyName().IsEmpty())
        manager->SaveLastFTPUsed(m_chosen.GetFriendlyName());
    VCResourceDialog::OnOK();
}
