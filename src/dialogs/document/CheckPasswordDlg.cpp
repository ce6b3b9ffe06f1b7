/*
 * Asks for a protected file's password. The constructor puts the message template into the label,
 * OnInitDialog fills in the file's title, and OnOK keeps the typed text in m_strPassword. The
 * password isn't compared with anything here; that is left to the caller.
 */
#include "dialogs/document/CheckPasswordDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"

namespace {
// The placeholder takes the file description in OnInitDialog, so the text must keep exactly one
// %s.
constexpr const char16_t* kMessage =
    u"%s is protected. Please enter a correct password. (Passwords are case-sensitive.)";
} // namespace

CheckPasswordDlg::CheckPasswordDlg(QWidget* parent, const CString& fileName)
    : VCResourceDialog(IDD, parent), m_strFileName(fileName)
{
    setWindowTitle(QStringLiteral("Password"));
    auto* layout = new QGridLayout(this);
    m_pMessage = new QLabel(QString::fromUtf16(kMessage), this);
    m_pMessage->setObjectName(QString::number(IDC_MESSAGE));
    m_pMessage->setWordWrap(true);
    layout->addWidget(m_pMessage, 0, 0, 1, 2);
    auto* label = new QLabel(QStringLiteral("Password:"), this);
    layout->addWidget(label, 1, 0);
    m_pPassword = new QLineEdit(this);
    m_pPassword->setObjectName(QString::number(IDC_PASSWORD));
    m_pPassword->setEchoMode(QLineEdit::Password);
    label->setBuddy(m_pPassword);
    layout->addWidget(m_pPassword, 1, 1);
    layout->addWidget(MakeOkCancelButtons(*this), 2, 0, 1, 2);
}

BOOL CheckPasswordDlg::OnInitDialog()
{
    // A password already held by the member is shown again, masked by the field's echo mode.
    m_pPassword->setText(m_strPassword.ToQString());
    // The template's text is the format; the file goes in as its title in
    // double quotes, or as "This file" without one.
    CString description;
    if (m_strFileName.IsEmpty())
        description = LoadResStringWithPlaceholders(IdsThisFile);
    else
        description.Format(u"\"%s\"", VCFileName::GetFileTitle(m_strFileName));
    CString text;
    // The label's text serves as the format and the description only as an argument, so a percent
    // sign in a file title is printed as it is. A title of Plan gives: "Plan" is protected.
    text.Format(CString(m_pMessage->text()), description);
    m_pMessage->setText(text.ToQString());
    m_pPassword->setFocus();
    return TRUE;
}

// Returns what the label shows now; before OnInitDialog that is still the template with its %s.
CString CheckPasswordDlg::GetMessage() const
{
    return CString(m_pMessage->text());
}

void CheckPasswordDlg::OnOK()
{
    // Taken without trimming, as spaces and case may be part of the password. After Cancel the
    // member keeps its earlier value.
    m_strPassword = CString(m_pPassword->text());
    VCResourceDialog::OnOK();
}
