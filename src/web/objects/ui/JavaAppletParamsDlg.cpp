/*
 * Asks for a name and a value; OnInitDialog fills the edits from the stored pair, and both OK and
 * Add Another go through Take, which must accept the texts before the dialog closes with a result.
 */
#include "web/objects/ui/JavaAppletParamsDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"

JavaAppletParamsDlg::JavaAppletParamsDlg(const CString& name, const CString& value, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strName(name), m_strValue(value)
{
    setObjectName(QStringLiteral("JavaAppletParamsDlg"));
    setWindowTitle(QStringLiteral("Java Applet Parameters"));
}

BOOL JavaAppletParamsDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    // The edits exist from here on; until then their getters return null.
    m_pName = new QLineEdit(m_strName.ToQString(), this);
    m_pValue = new QLineEdit(m_strValue.ToQString(), this);
    fields->addRow(QStringLiteral("&Name:"), m_pName);
    fields->addRow(QStringLiteral("&Value:"), m_pValue);
    layout->addLayout(fields);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    m_pAddAnother = buttons->addButton(QStringLiteral("&Add Another"), QDialogButtonBox::ActionRole);
    m_pAddAnother->setDefault(true);
    connect(m_pAddAnother, &QPushButton::clicked, this, [this] {
        if (Take())
            EndDialog(IDC_ADD_ANOTHER);
    });
    layout->addWidget(buttons);
    return TRUE;
}

bool JavaAppletParamsDlg::Take()
{
    const CString name(m_pName->text());
    const CString value(m_pValue->text());
    // Both texts are checked before either member changes, so a refused pair leaves the old one
    // whole and the dialog open.
    if (name.IsEmpty() || value.IsEmpty())
        return false;
    m_strName = name;
    m_strValue = value;
    return true;
}

void JavaAppletParamsDlg::OnOK()
{
    if (Take())
        VCResourceDialog::OnOK();
}
