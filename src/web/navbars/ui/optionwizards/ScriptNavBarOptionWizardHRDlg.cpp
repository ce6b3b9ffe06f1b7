/*
 * Edits a rule option's definition; the template layer holds the rule and its controls, and OnOK
 * moves the result into the option.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardHRDlg.h"

#include "web/navbars/options/ScriptNavBarOptionHR.h"

ScriptNavBarOptionWizardHRDlg::ScriptNavBarOptionWizardHRDlg(ScriptNavBarOptionHR& option, DornelDoc* document,
                                                             QWidget* parent)
    : ScriptNavBarHRDlg<ScriptNavBarOptionWizardBaseDlg>(document, option.GetRule(), IDD, option, parent)
{
}

void ScriptNavBarOptionWizardHRDlg::OnOK()
{
    // UpdateValue runs only once the base fields are valid, and must succeed before GetRule is
    // read.
    if (!ValidateBase() || !UpdateValue())
        return;
    const ScriptNavBarOptionHR fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                     static_cast<ScriptNavBarExportMethod>(m_nExportMethod), GetRule());
    static_cast<ScriptNavBarOptionHR&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
