/*
 * Asks for one field name, exchanged through m_strName: the caller may set it before DoModal, and
 * OK replaces it with the typed text. On Cancel it keeps its old value.
 */
#include "merge/ui/CVDBFieldDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

CVDBFieldDlg::CVDBFieldDlg(QWidget* parent, UINT templateId) : VCResourceDialog(templateId, parent)
{
    setWindowTitle(DialogText(templateId));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(DialogText(IDS_PROMPT), this));
    auto* label = new QLabel(DialogText(IDC_NAME), this);
    layout->addWidget(label);
    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QString::number(IDC_NAME));
    // The buddy lets the label's shortcut key move the focus to the edit.
    label->setBuddy(m_pEdit);
    layout->addWidget(m_pEdit);
    layout->addWidget(MakeOkCancelButtons(*this));
}

BOOL CVDBFieldDlg::OnInitDialog()
{
    m_pEdit->setText(m_strName.ToQString());
    // With the old name selected, typing replaces it at once.
    m_pEdit->selectAll();
    return TRUE;
}

void CVDBFieldDlg::OnOK()
{
    m_strName = CString(m_pEdit->text());
    EndDialog(IDOK);
}
