/*
 * Edits a border option's definition by putting the shared border controls, supplied by a template
 * over the wizard base, into the wizard's form. OnOK then replaces the option's content in one
 * Assign.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBorderDlg.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "web/navbars/options/ScriptNavBarOptionBorder.h"

ScriptNavBarOptionWizardBorderDlg::ScriptNavBarOptionWizardBorderDlg(ScriptNavBarOptionBorder& option,
                                                                     DornelDoc* document, QWidget* parent)
    : ScriptNavBarBorderDlg<ScriptNavBarOptionWizardBaseDlg>(document, option.GetValue(), IDD, option, parent)
{
}

void ScriptNavBarOptionWizardBorderDlg::AddOwnControls(QFormLayout& form)
{
    auto* border = new QVBoxLayout;
    AddBorderControls(*border, QStringLiteral("Set border"));
    form.addRow(border);
}

void ScriptNavBarOptionWizardBorderDlg::OnOK()
{
    if (!ValidateBase())
        return;
    // A null border is how "none" is passed on, so GetBorder is asked only when IsSet says there
    // is one.
    const ScriptNavBarOptionBorder fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                         static_cast<ScriptNavBarExportMethod>(m_nExportMethod),
                                         IsSet() ? GetBorder() : nullptr);
    static_cast<ScriptNavBarOptionBorder&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
