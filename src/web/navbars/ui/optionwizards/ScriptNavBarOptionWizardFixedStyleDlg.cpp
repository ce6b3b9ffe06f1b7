/*
 * Edits the declarations of a fixed-style option with the shared style controls, placed in the
 * wizard's form. The Hidden and Exported boxes are shown but locked, and OnOK collects the styles
 * before it assigns a fresh option.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardFixedStyleDlg.h"

#include <QCheckBox>
#include <QFormLayout>

#include "web/navbars/options/ScriptNavBarOptionFixedStyle.h"

ScriptNavBarOptionWizardFixedStyleDlg::ScriptNavBarOptionWizardFixedStyleDlg(ScriptNavBarOptionFixedStyle& option,
                                                                             DornelDoc*, QWidget* parent)
    : ScriptNavBarFixedStyleDlg<ScriptNavBarOptionWizardBaseDlg>(option.GetStyles(), IDD, option, parent)
{
}

BOOL ScriptNavBarOptionWizardFixedStyleDlg::OnInitDialog()
{
    const BOOL answer = ScriptNavBarOptionWizardBaseDlg::OnInitDialog();
    // Done after the base call, since the check boxes must exist before they can be disabled.
    GetHiddenCheck()->setEnabled(false);
    GetExportedCheck()->setEnabled(false);
    return answer;
}

void ScriptNavBarOptionWizardFixedStyleDlg::AddOwnControls(QFormLayout& form)
{
    auto* defaults = new QVBoxLayout;
    AddStyleControls(*defaults);
    form.addRow(QStringLiteral("Defaults:"), defaults);
}

void ScriptNavBarOptionWizardFixedStyleDlg::OnOK()
{
    if (!ValidateBase())
        return;
    // Must run before GetStyles is read below, so that the fresh option gets what the controls now
    // show.
    StoreStyles();
    // Hidden whatever the check box shows.
    const ScriptNavBarOptionFixedStyle fresh(m_strName, m_strDescription, true, m_bExported,
                                             static_cast<ScriptNavBarExportMethod>(m_nExportMethod), GetStyles());
    static_cast<ScriptNavBarOptionFixedStyle&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
