/*
 * Edits the definition of a yes/no option. The constructor copies the default out of the option,
 * AddOwnControls shows that copy in a check box, and OnOK builds a fresh option and assigns it
 * over the edited one, so the option keeps its old content until validation has passed.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBoolDlg.h"

#include <QCheckBox>
#include <QFormLayout>

#include "web/navbars/options/ScriptNavBarOptionBool.h"

ScriptNavBarOptionWizardBoolDlg::ScriptNavBarOptionWizardBoolDlg(ScriptNavBarOptionBool& option, DornelDoc*,
                                                                 QWidget* parent)
    : ScriptNavBarOptionWizardBaseDlg(IDD, option, parent), m_bDefault(option.GetValue())
{
}

ScriptNavBarOptionWizardBoolDlg::~ScriptNavBarOptionWizardBoolDlg() = default;

void ScriptNavBarOptionWizardBoolDlg::AddOwnControls(QFormLayout& form)
{
    m_pDefault = NamedControl(new QCheckBox(this), IDC_DEFAULT);
    m_pDefault->setChecked(m_bDefault);
    form.addRow(QStringLiteral("Default Value:"), m_pDefault);
}

void ScriptNavBarOptionWizardBoolDlg::UpdateEnabling() {}

void ScriptNavBarOptionWizardBoolDlg::OnOK()
{
    if (!ValidateBase())
        return;
    m_bDefault = m_pDefault->isChecked();
    const ScriptNavBarOptionBool fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                       static_cast<ScriptNavBarExportMethod>(m_nExportMethod), m_bDefault);
    // The cast holds because the constructor accepts only a ScriptNavBarOptionBool.
    static_cast<ScriptNavBarOptionBool&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
