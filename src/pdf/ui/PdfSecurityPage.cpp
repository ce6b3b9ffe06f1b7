/*
 * Edits the two passwords and the four permissions of the published file. ShowValues fills the
 * controls from the settings and EnableControls greys those that do not apply. When the page is
 * left or applied, the base class calls Validate before TakeValues, so a ticked password that
 * cannot be encoded keeps the page open and the settings unchanged.
 */
#include "pdf/ui/PdfSecurityPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

#include "pdf/PublishPDFSettings.h"
#include "platform/pdf/PdfPasswordText.h"
#include "platform/ui/VUIDlgUtils.h"

namespace {

QCheckBox* MakeCheck(QWidget* parent, UINT id, const QString& text)
{
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(QString::number(id));
    return check;
}

// Password echo hides the characters on screen only; text() still returns what was typed.
QLineEdit* MakePassword(QWidget* parent, UINT id)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

PdfSecurityPage::PdfSecurityPage(PublishPDFSettings& settings) : PdfSettingsPage(settings, u"Security")
{
    setObjectName(QStringLiteral("PdfSecurityPage"));
}

PdfSecurityPage::~PdfSecurityPage() = default;

BOOL PdfSecurityPage::OnInitDialog()
{
    auto* layout = new QFormLayout(this);
    m_pUserOn = MakeCheck(this, IDC_USER_PASSWORD_ON, QStringLiteral("A password is needed to &open the file:"));
    m_pUser = MakePassword(this, IDC_USER_PASSWORD);
    // The check box takes the label's place in the row, beside the password it switches on.
    layout->addRow(m_pUserOn, m_pUser);
    m_pMasterOn = MakeCheck(this, IDC_MASTER_PASSWORD_ON, QStringLiteral("A password is needed to &change security:"));
    m_pMaster = MakePassword(this, IDC_MASTER_PASSWORD);
    layout->addRow(m_pMasterOn, m_pMaster);
    m_pNoPrint = MakeCheck(this, IDC_NO_PRINT, QStringLiteral("Do not allow &printing"));
    m_pNoModify = MakeCheck(this, IDC_NO_MODIFY, QStringLiteral("Do not allow changes to the &document"));
    m_pNoCopy = MakeCheck(this, IDC_NO_COPY, QStringLiteral("Do not allow &copying of text and pictures"));
    m_pNoAnnotations = MakeCheck(this, IDC_NO_ANNOTATIONS, QStringLiteral("Do not allow &notes and form filling"));
    for (QCheckBox* check : {m_pNoPrint, m_pNoModify, m_pNoCopy, m_pNoAnnotations})
        layout->addRow(check);
    // Either box renews the state of all dependent controls, so EnableControls stays the one place
    // that decides it.
    connect(m_pUserOn, &QCheckBox::toggled, this, [this] { EnableControls(); });
    connect(m_pMasterOn, &QCheckBox::toggled, this, [this] { EnableControls(); });
    ShowValues();
    return TRUE;
}

void PdfSecurityPage::ShowValues()
{
    m_pUserOn->setChecked(m_rSettings.m_bUserPasswordOn);
    m_pUser->setText(m_rSettings.m_strUserPassword.ToQString());
    m_pMasterOn->setChecked(m_rSettings.m_bMasterPasswordOn);
    m_pMaster->setText(m_rSettings.m_strMasterPassword.ToQString());
    m_pNoPrint->setChecked(m_rSettings.m_bNoPrint);
    m_pNoModify->setChecked(m_rSettings.m_bNoModify);
    m_pNoCopy->setChecked(m_rSettings.m_bNoCopy);
    m_pNoAnnotations->setChecked(m_rSettings.m_bNoAnnotations);
    // Called outright because toggled is silent when a box already has the stored state, as on
    // first showing with both passwords off.
    EnableControls();
}

// Works from the check boxes rather than the settings, since the user's clicks reach the settings
// only in TakeValues.
void PdfSecurityPage::EnableControls()
{
    m_pUser->setEnabled(m_pUserOn->isChecked());
    const bool master = m_pMasterOn->isChecked();
    m_pMaster->setEnabled(master);
    // The permissions bind only a reader without the master password.
    for (QCheckBox* check : {m_pNoPrint, m_pNoModify, m_pNoCopy, m_pNoAnnotations})
        check->setEnabled(master);
}

// Looks at ticked passwords only: text left behind an unticked box may be unencodable and does not
// hold the user back. The first failure ends the check, so with both wrong the message is for the
// open password.
bool PdfSecurityPage::Validate()
{
    const std::pair<QCheckBox*, QLineEdit*> passwords[] = {{m_pUserOn, m_pUser}, {m_pMasterOn, m_pMaster}};
    for (const auto& [on, edit] : passwords) {
        if (on->isChecked() && !PdfPasswordText::IsEncodable(edit->text())) {
            VUIDlgUtils::InvalidInput(edit, IDS_PASSWORD_NOT_ENCODABLE);
            // Selects the whole text so that typing replaces it.
            edit->selectAll();
            return false;
        }
    }
    return true;
}

void PdfSecurityPage::TakeValues()
{
    // Switches and texts are taken separately. A password stays in the settings when its box is
    // unticked and shows again later, so code that uses it must look at the switch too.
    m_rSettings.m_bUserPasswordOn = m_pUserOn->isChecked();
    m_rSettings.m_strUserPassword = CString(m_pUser->text());
    m_rSettings.m_bMasterPasswordOn = m_pMasterOn->isChecked();
    m_rSettings.m_strMasterPassword = CString(m_pMaster->text());
    // Permissions are also taken while greyed, so turning the master password off does not clear
    // them.
    m_rSettings.m_bNoPrint = m_pNoPrint->isChecked();
    m_rSettings.m_bNoModify = m_pNoModify->isChecked();
    m_rSettings.m_bNoCopy = m_pNoCopy->isChecked();
    m_rSettings.m_bNoAnnotations = m_pNoAnnotations->isChecked();
}
