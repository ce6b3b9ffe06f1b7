/*
 * Prompts for a category name, starting from the one given and storing the typed text only when OK
 * accepts it.
 */
#include "ui/panels/ObjectStyleCatNameDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

ObjectStyleCatNameDlg::ObjectStyleCatNameDlg(DornelDoc* document, const CString& name,
                                             const QVector<VCCryptoID>& chain, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_strName(name), m_Chain(chain),
      m_pEdit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("ObjectStyleCatNameDlg"));
    setWindowTitle(QStringLiteral(" Object Style Category"));
    // The control id doubles as the object name, so the edit can be found by number.
    m_pEdit->setObjectName(QString::number(IDC_NAME));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Object Style category name:"), this));
    layout->addWidget(m_pEdit);
    layout->addWidget(MakeOkCancelButtons(*this));
}

ObjectStyleCatNameDlg::~ObjectStyleCatNameDlg() = default;

BOOL ObjectStyleCatNameDlg::OnInitDialog()
{
    m_pEdit->setText(m_strName.ToQString());
    m_pEdit->selectAll();
    m_pEdit->setFocus(Qt::OtherFocusReason);
    return TRUE;
}

void ObjectStyleCatNameDlg::OnOK()
{
    const QString name = m_pEdit->text();
    // An empty name keeps the dialog open, because the base OnOK is not reached. The text is not
    // trimmed, so a single space counts as a name.
    if (name.isEmpty())
        return;
    m_strName = CString(name);
    VCResourceDialog::OnOK();
}
