/*
 * Edits one name and value pair. The constructor copies the texts, OnInitDialog shows them, and
 * OnOK stores them again once the name is filled in, so after a cancel the getters still return
 * the starting texts.
 */
#include "web/objects/ui/CShockwaveParamDlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/VUIDlgUtils.h"

CShockwaveParamDlg::CShockwaveParamDlg(QWidget* parent, const CString* name, const CString* value)
    : VCResourceDialog(IDD, parent), m_strName(name ? *name : CString()), m_strValue(value ? *value : CString())
{
    setObjectName(QStringLiteral("CShockwaveParamDlg"));
    setWindowTitle(QStringLiteral("Flash Parameters"));
}

BOOL CShockwaveParamDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pName = new QLineEdit(m_strName.ToQString(), this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    m_pValue = new QLineEdit(m_strValue.ToQString(), this);
    m_pValue->setObjectName(QString::number(IDC_VALUE));
    fields->addRow(QStringLiteral("&Name:"), m_pName);
    fields->addRow(QStringLiteral("&Value:"), m_pValue);
    layout->addLayout(fields);
    layout->addWidget(MakeOkCancelButtons(*this));
    // A new pair starts at its name, an edited one at its value.
    QLineEdit* focused = m_strName.IsEmpty() ? m_pName : m_pValue;
    focused->setFocus();
    focused->selectAll();
    return TRUE;
}

void CShockwaveParamDlg::OnOK()
{
    const CString name(m_pName->text());
    // The dialog stays open here with both stored texts unchanged.
    if (name.IsEmpty()) {
        VUIDlgUtils::InvalidInput(m_pName, IDS_NAME_MISSING);
        return;
    }
    m_strName = name;
    m_strValue = CString(m_pValue->text());
    // Called last, so the new texts are in place before the base class handles OK.
    VCResourceDialog::OnOK();
}
