/*
 * Asks for one line of text: the caller's name goes into the edit when the dialog is built and
 * comes back into m_strName on OK.
 */
#include "dialogs/UserDetailsCustomRelabelDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

UserDetailsCustomRelabelDlg::UserDetailsCustomRelabelDlg(QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setWindowTitle(DialogText(IDD));
}

BOOL UserDetailsCustomRelabelDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(DialogText(IDC_NAME), this);
    m_pName = new QLineEdit(m_strName.ToQString(), this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    label->setBuddy(m_pName);
    layout->addWidget(label);
    layout->addWidget(m_pName);
    layout->addWidget(MakeOkCancelButtons(*this));
    // Selected and focused, so that typing replaces the old label at once.
    m_pName->selectAll();
    m_pName->setFocus();
    return TRUE;
}

void UserDetailsCustomRelabelDlg::OnOK()
{
    // Copied only here, so after Cancel GetName still returns the name that was set.
    m_strName = CString(m_pName->text());
    VCResourceDialog::OnOK();
}
