/*
 * Edits one entry of a combo box, either an option or a group heading. SetOption or SetGroup
 * chooses the kind and must be called before the controls are built, since OnInitDialog reads the
 * members once. OK and "Add Another" share the checks in Validate and differ in the result they
 * end the dialog with, which tells the caller whether to go on with another entry.
 */
#include "web/forms/ui/WebFormComboBoxItemDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

WebFormComboBoxItemDlg::WebFormComboBoxItemDlg(UINT templateId, QWidget* parent)
    : VCResourceDialog(templateId, parent)
{
    setObjectName(QStringLiteral("WebFormComboBoxItemDlg"));
    setWindowTitle(QStringLiteral("Combo Box Option"));
}

void WebFormComboBoxItemDlg::SetOption(bool addAnother, const CString& name, const CString& value, bool disabled,
                                       bool selected)
{
    m_bOption = true;
    m_bAddAnother = addAnother;
    m_strName = name;
    m_strValue = value;
    m_bDisabled = disabled;
    m_bSelected = selected;
}

// Value and selection are cleared so that the getters don't return what an earlier SetOption left
// behind.
void WebFormComboBoxItemDlg::SetGroup(bool addAnother, const CString& name, bool disabled)
{
    m_bOption = false;
    m_bAddAnother = addAnother;
    m_strName = name;
    m_strValue = CString();
    m_bDisabled = disabled;
    m_bSelected = false;
}

BOOL WebFormComboBoxItemDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pName = new QLineEdit(m_strName.ToQString(), this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    fields->addRow(QStringLiteral("Name:"), m_pName);
    fields->addRow(new QLabel(QStringLiteral("(This is the text that will be shown to the user)"), this));
    // A group heading has no value; its edit stays empty and is not read.
    m_pValue = new QLineEdit(m_bOption ? m_strValue.ToQString() : QString(), this);
    m_pValue->setObjectName(QString::number(IDC_VALUE));
    m_pValue->setEnabled(m_bOption);
    fields->addRow(QStringLiteral("Value:"), m_pValue);
    fields->addRow(
        new QLabel(QStringLiteral("(This value will be sent to you or to the script that processes the form)"), this));
    m_pDisabled = new QCheckBox(QStringLiteral("Disabled:"), this);
    m_pDisabled->setObjectName(QString::number(IDC_DISABLED));
    m_pDisabled->setChecked(m_bDisabled);
    fields->addRow(m_pDisabled);
    m_pSelected = new QCheckBox(QStringLiteral("Selected:"), this);
    m_pSelected->setObjectName(QString::number(IDC_SELECTED));
    m_pSelected->setChecked(m_bOption && m_bSelected);
    m_pSelected->setEnabled(m_bOption);
    fields->addRow(m_pSelected);
    layout->addLayout(fields);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    // The action role neither accepts nor rejects the button box, so the dialog closes through
    // OnAddAnother with its own result.
    m_pAddAnother = buttons->addButton(QStringLiteral("&Add Another"), QDialogButtonBox::ActionRole);
    m_pAddAnother->setObjectName(QString::number(IDC_ADD_ANOTHER));
    m_pAddAnother->setVisible(m_bAddAnother);
    // Disabled as well as hidden, so that the button can't be triggered while it isn't offered.
    m_pAddAnother->setEnabled(m_bAddAnother);
    QObject::connect(m_pAddAnother, &QPushButton::clicked, this, [this] { OnAddAnother(); });
    layout->addWidget(buttons);
    return TRUE;
}

bool WebFormComboBoxItemDlg::Validate()
{
    // The name is shown to the user as typed, blanks and all.
    const CString name(m_pName->text());
    // Members are written after this test, so a missing name leaves the earlier values in place. A
    // name of one blank passes.
    if (name.IsEmpty()) {
        InvalidInput(m_pName, IDS_NAME_MISSING);
        return false;
    }
    m_strName = name;
    m_bDisabled = m_pDisabled->isChecked();
    // For a group the value stays empty and the selection false, as SetGroup left them.
    if (m_bOption) {
        m_strValue = CString(m_pValue->text());
        m_bSelected = m_pSelected->isChecked();
    }
    return true;
}

void WebFormComboBoxItemDlg::OnOK()
{
    // A failed check returns without ending the dialog, so the user can correct the name.
    if (Validate())
        EndDialog(IDOK);
}

void WebFormComboBoxItemDlg::OnAddAnother()
{
    // The flag is tested again because scripted presses come here without going through the
    // button, which may be hidden.
    if (m_bAddAnother && Validate())
        EndDialog(IDC_ADD_ANOTHER);
}

void WebFormComboBoxItemDlg::PressScripted(int result)
{
    // The other results go to the base class.
    if (result == IDC_ADD_ANOTHER)
        OnAddAnother();
    else
        VCResourceDialog::PressScripted(result);
}
