/*
 * Shows an integer option's limits and default in three spin boxes and writes them back on OK.
 * OnOK checks the input, builds a new option from the fields and assigns it over the edited one,
 * which stays unchanged until then.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardIntDlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionRangeCheck.h"

ScriptNavBarOptionWizardIntDlg::ScriptNavBarOptionWizardIntDlg(ScriptNavBarOptionInt& option, DornelDoc*,
                                                               QWidget* parent)
    : ScriptNavBarOptionWizardBaseDlg(IDD, option, parent)
{
}

ScriptNavBarOptionWizardIntDlg::~ScriptNavBarOptionWizardIntDlg() = default;

void ScriptNavBarOptionWizardIntDlg::AddOwnControls(QFormLayout& form)
{
    // The cast holds because the constructor accepts only a ScriptNavBarOptionInt.
    const auto& option = static_cast<const ScriptNavBarOptionInt&>(GetOption());
    AddNavBarRangeControls(this, form, option, m_pMinimum, m_pMaximum, m_pDefault);
}

void ScriptNavBarOptionWizardIntDlg::UpdateEnabling() {}

void ScriptNavBarOptionWizardIntDlg::OnOK()
{
    if (!ValidateBase() || !CheckNavBarRange(this, m_pMinimum, m_pMaximum, m_pDefault))
        return;
    // The default goes before the limits, unlike in the range calls: minimum 0, maximum 100 and
    // default 10 are passed as 10, 0, 100. All three are ints, so a swap would still compile.
    const ScriptNavBarOptionInt fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                      static_cast<ScriptNavBarExportMethod>(m_nExportMethod), m_pDefault->value(),
                                      m_pMinimum->value(), m_pMaximum->value());
    static_cast<ScriptNavBarOptionInt&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
