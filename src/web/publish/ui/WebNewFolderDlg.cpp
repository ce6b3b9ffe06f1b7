/*
 * Shows one line edit preset with the proposed name and, on OK, keeps the edited text for GetName.
 */
#include "web/publish/ui/WebNewFolderDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

WebNewFolderDlg::WebNewFolderDlg(const CString& name, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strName(name), m_pName(new QLineEdit(this))
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter the name of the new folder:"), this));
    m_pName->setObjectName(QString::number(IDC_NAME));
    layout->addWidget(m_pName);
    layout->addWidget(MakeOkCancelButtons(*this));
}

BOOL WebNewFolderDlg::OnInitDialog()
{
    m_pName->setText(m_strName.ToQString());
    // With the whole proposal selected, the first key typed replaces it.
    m_pName->selectAll();
    m_pName->setFocus();
    return TRUE;
}

void WebNewFolderDlg::OnOK()
{
    // Stored only on OK, so after a cancel GetName still returns the proposal.
    m_strName = CString(m_pName->text());
    VCResourceDialog::OnOK();
}
