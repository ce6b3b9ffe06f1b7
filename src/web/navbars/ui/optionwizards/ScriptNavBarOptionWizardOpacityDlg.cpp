/*
 * Edits an opacity option's default as a whole percentage. AddOwnControls loads the current value
 * into a number field, and OnOK either warns and returns with the option untouched or assigns a
 * newly built option to it.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardOpacityDlg.h"

#include <QFormLayout>
#include <QSpinBox>

#include "web/navbars/options/ScriptNavBarOptionOpacity.h"

ScriptNavBarOptionWizardOpacityDlg::ScriptNavBarOptionWizardOpacityDlg(ScriptNavBarOptionOpacity& option, DornelDoc*,
                                                                       QWidget* parent)
    : ScriptNavBarOptionWizardBaseDlg(IDD, option, parent)
{
}

ScriptNavBarOptionWizardOpacityDlg::~ScriptNavBarOptionWizardOpacityDlg() = default;

void ScriptNavBarOptionWizardOpacityDlg::AddOwnControls(QFormLayout& form)
{
    m_pDefault = NewNavBarIntegerEdit(this, IDC_DEFAULT, static_cast<ScriptNavBarOptionOpacity&>(GetOption()).GetValue());
    form.addRow(QStringLiteral("Default Value:"), m_pDefault);
}

void ScriptNavBarOptionWizardOpacityDlg::UpdateEnabling() {}

void ScriptNavBarOptionWizardOpacityDlg::OnOK()
{
    // Only the percentage is checked here; name and description are not.
    ReadBase();
    // Both ends are allowed: 0 and 100 pass, while -1 and 101 bring up the warning and leave the
    // option as it was.
    const int value = m_pDefault->value();
    if (value < 0 || value > 100) {
        ShowNavBarWarning(CString(u"Default must be between 0% and 100%"), m_pDefault, this, false);
        return;
    }
    const ScriptNavBarOptionOpacity fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                          static_cast<ScriptNavBarExportMethod>(m_nExportMethod), value);
    // Runs after the range check, so a refused percentage never reaches the option.
    static_cast<ScriptNavBarOptionOpacity&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
