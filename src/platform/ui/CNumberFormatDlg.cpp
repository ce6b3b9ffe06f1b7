/*
 * Edits a number format in one field: the member holds the pattern, OnInitDialog shows it, and
 * only OnOK writes the trimmed text back, so leaving by Cancel keeps the starting pattern.
 */
#include "platform/ui/CNumberFormatDlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

namespace Table {

// The pattern is cut to the limit on entry: with a limit of 3, "0.00" becomes "0.0".
CNumberFormatDlg::CNumberFormatDlg(const QString& pattern, int limit, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strFormat(pattern.left(limit))
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QStringLiteral("format"));
    m_pEdit->setMaxLength(limit);
    form->addRow(DialogText(IDC_FORMAT_LABEL), m_pEdit);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
}

BOOL CNumberFormatDlg::OnInitDialog()
{
    m_pEdit->setText(m_strFormat);
    m_pEdit->setFocus();
    m_pEdit->selectAll();
    return TRUE;
}

void CNumberFormatDlg::OnOK()
{
    m_strFormat = m_pEdit->text().trimmed();
    VCResourceDialog::OnOK();
}

} // namespace Table
