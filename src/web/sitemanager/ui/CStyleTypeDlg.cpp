/*
 * Edits one line of text: the field starts with the caller's text, and GetText keeps returning
 * that text until OnOK has copied the field into m_strText and closed the dialog.
 */
#include "web/sitemanager/ui/CStyleTypeDlg.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

CStyleTypeDlg::CStyleTypeDlg(const CString& text, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pEdit(new QLineEdit(text.ToQString(), this)), m_strText(text)
{
    setWindowTitle(QStringLiteral("Value"));
    m_pEdit->setObjectName(QString::number(IDC_VALUE));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pEdit);
    layout->addWidget(MakeOkCancelButtons(*this));
}

void CStyleTypeDlg::OnOK()
{
    m_strText = CString(m_pEdit->text());
    EndDialog(IDOK);
}
