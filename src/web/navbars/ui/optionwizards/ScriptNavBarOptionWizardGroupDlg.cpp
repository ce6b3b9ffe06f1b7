/*
 * Edits the name, description and hidden flag of an option group. Unlike the option dialogs it
 * sits directly on VCResourceDialog, so it builds its whole layout in OnInitDialog and does its
 * own validation in OnOK. The group is written only after both checks have passed.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardGroupDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "model/links/ScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionTree.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

// The group is held by reference and must outlive the dialog.
ScriptNavBarOptionWizardGroupDlg::ScriptNavBarOptionWizardGroupDlg(ScriptNavBarOptionTree& group, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_Group(group)
{
}

ScriptNavBarOptionWizardGroupDlg::~ScriptNavBarOptionWizardGroupDlg() = default;

BOOL ScriptNavBarOptionWizardGroupDlg::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(QStringLiteral("Option Group"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pName = NamedControl(new QLineEdit(m_Group.GetName().ToQString(), this), IDC_NAME);
    m_pDescription = NamedControl(new QLineEdit(m_Group.GetDescription().ToQString(), this), IDC_DESCRIPTION);
    m_pHidden = NamedControl(new QCheckBox(QStringLiteral("Hidden"), this), IDC_HIDDEN);
    m_pHidden->setChecked(m_Group.IsHidden());
    form->addRow(QStringLiteral("Name:"), m_pName);
    form->addRow(QStringLiteral("Description:"), m_pDescription);
    form->addRow(QString(), m_pHidden);
    layout->addLayout(form);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    layout->addWidget(buttons);
    return answer;
}

void ScriptNavBarOptionWizardGroupDlg::OnOK()
{
    // Both texts are trimmed first, so outer blanks are never stored and a description of blanks
    // alone counts as empty below.
    const CString name(m_pName->text().trimmed());
    const CString description(m_pDescription->text().trimmed());
    // Unlike an option's, a group's name is always a script identifier.
    if (!IsValidScriptIdentifier(name)) {
        ShowNavBarWarning(CString(u"The name must be a valid JavaScript identifier"), m_pName, this);
        return;
    }
    if (description.IsEmpty()) {
        ShowNavBarWarning(CString(u"Enter a description for the group"), m_pDescription, this);
        return;
    }
    // From here nothing can fail, so the group gets all three values or, after a refused check,
    // none.
    m_Group.SetName(name);
    m_Group.SetDescription(description);
    m_Group.SetHidden(m_pHidden->isChecked());
    VCResourceDialog::OnOK();
}
