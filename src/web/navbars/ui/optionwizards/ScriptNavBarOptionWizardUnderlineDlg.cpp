/*
 * Edits an underline option's border through the shared underline controls. On OK a new option is
 * built from the base fields and the dialog's border, then assigned over the edited one.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardUnderlineDlg.h"

#include "web/navbars/options/ScriptNavBarOptionUnderline.h"

ScriptNavBarOptionWizardUnderlineDlg::ScriptNavBarOptionWizardUnderlineDlg(ScriptNavBarOptionUnderline& option,
                                                                           DornelDoc* document, QWidget* parent)
    : ScriptNavBarUnderlineDlg<ScriptNavBarOptionWizardBaseDlg>(document, option.GetBorder(), IDD, option, parent)
{
}

void ScriptNavBarOptionWizardUnderlineDlg::OnOK()
{
    // Failed validation returns before the option is touched and keeps the dialog open.
    if (!ValidateBase())
        return;
    const ScriptNavBarOptionUnderline fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                            static_cast<ScriptNavBarExportMethod>(m_nExportMethod), GetBorder());
    static_cast<ScriptNavBarOptionUnderline&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
