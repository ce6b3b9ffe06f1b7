#include "dialogs/fields/InsertWizardStringDlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

InsertWizardStringDlg::InsertWizardStringDlg(QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pName(new QLineEdit(this)), m_pString(new QPlainTextEdit(this)),
      m_pPrefix(new QLineEdit(this)), m_pPostfix(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Insert Wizard String"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Name:"), m_pName);
    fields->addRow(QStringLiteral("Wizard String:"), m_pString);
    fields->addRow(QStringLiteral("Prefix:"), m_pPrefix);
    fields->addRow(QStringLiteral("Postfix:"), m_pPostfix);
    layout->addLayout(fields);
    layout->addWidget(MakeOkCancelButtons(*this));
}

InsertWizardStringDlg::~InsertWizardStringDlg() = default;

BOOL InsertWizardStringDlg::OnInitDialog()
{
    m_pName->setText(m_strName.ToQString());
    m_pString->setPlainText(m_strString.ToQString());
    m_pPrefix->setText(m_strPrefix.ToQString());
    m_pPostfix->setText(m_strPostfix.ToQString());
    m_pName->setFocus();
    return TRUE;
}

void InsertWizardStringDlg::OnOK()
{
    m_strName = CString(m_pName->text());
    m_strString = CString(m_pString->toPlainText());
    m_strPrefix = CString(m_pPrefix->text());
    m_strPostfix = CString(m_pPostfix->text());
    VCResourceDialog::OnOK();
}
