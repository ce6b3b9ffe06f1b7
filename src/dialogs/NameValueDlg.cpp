/*
 * Edits one name and value pair held in members. OnInitDialog copies the members into the edit
 * fields and OnOK copies them back once the name is accepted, so Cancel leaves the pair as it was
 * given.
 */
#include "dialogs/NameValueDlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

NameValueDlg::NameValueDlg(const CString& caption, QWidget* parent) : NameValueDlg(CString(), CString(), caption, parent)
{
}

NameValueDlg::NameValueDlg(const CString& name, const CString& value, const CString& caption, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strCaption(caption), m_strName(name), m_strValue(value)
{
    setObjectName(QStringLiteral("NameValueDlg"));
    // This title remains when the caption is empty; otherwise OnInitDialog replaces it.
    setWindowTitle(QStringLiteral("Value"));
}

// The edit fields are created here, not in the constructor, so their getters return null until
// this has run.
BOOL NameValueDlg::OnInitDialog()
{
    if (!m_strCaption.IsEmpty())
        setWindowTitle(m_strCaption.ToQString());
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pName = new QLineEdit(m_strName.ToQString(), this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    m_pValue = new QLineEdit(m_strValue.ToQString(), this);
    m_pValue->setObjectName(QString::number(IDC_VALUE));
    fields->addRow(QStringLiteral("Name:"), m_pName);
    fields->addRow(QStringLiteral("Value:"), m_pValue);
    layout->addLayout(fields);
    layout->addWidget(MakeOkCancelButtons(*this));
    return TRUE;
}

void NameValueDlg::OnOK()
{
    const CString name(m_pName->text());
    // Nothing is trimmed, so a single space passes as a name. A refused name leaves both members
    // unchanged and the dialog open.
    if (name.IsEmpty()) {
        MessageBoxService::Show(IDS_NAME_MISSING, MB_OK, this);
        m_pName->setFocus();
        return;
    }
    m_strName = name;
    m_strValue = CString(m_pValue->text());
    VCResourceDialog::OnOK();
}
