/*
 * Edits a rollover padding option: its rollover name, two paddings and two offsets. The padding
 * base class receives the option's four values in the constructor and supplies their controls.
 * OnOK has that class update its values, then builds a new option and assigns it over the edited
 * one.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardRolloverPaddingDlg.h"

#include <QPlainTextEdit>

#include "web/navbars/options/ScriptNavBarOptionRolloverPadding.h"

ScriptNavBarOptionWizardRolloverPaddingDlg::ScriptNavBarOptionWizardRolloverPaddingDlg(
    ScriptNavBarOptionRolloverPadding& option, DornelDoc*, QWidget* parent)
    : ScriptNavBarRolloverPaddingDlg<ScriptNavBarOptionWizardBaseDlg>(option.GetXPadding(), option.GetYPadding(),
                                                                       option.GetXOffset(), option.GetYOffset(),
                                                                       nullptr, IDD, option, parent)
{
}

void ScriptNavBarOptionWizardRolloverPaddingDlg::AddOwnControls(QFormLayout& form)
{
    const auto& option = static_cast<const ScriptNavBarOptionRolloverPadding&>(GetOption());
    m_pRolloverName = NamedControl(new QPlainTextEdit(option.GetRolloverName().ToQString(), this), IDC_ROLLOVER_NAME);
    // Lets Tab leave the field rather than type a tab character into the name.
    m_pRolloverName->setTabChangesFocus(true);
    m_pRolloverName->setFixedHeight(m_pRolloverName->fontMetrics().height() * 3);
    form.addRow(QStringLiteral("Rollover Name:"), m_pRolloverName);
    // Placed after the name row, so the spacing controls appear below it.
    AddSpacingControls(form);
}

void ScriptNavBarOptionWizardRolloverPaddingDlg::OnOK()
{
    // UpdateValue runs only if the shared fields pass, and it must succeed before the four getters
    // below are used. Either failure leaves the option untouched.
    if (!ValidateBase() || !UpdateValue())
        return;
    CString rolloverName(m_pRolloverName->toPlainText());
    // Strips blanks and line breaks at both ends, which a multi-line field lets the user type.
    rolloverName.Trim();
    const ScriptNavBarOptionRolloverPadding fresh(m_strName, rolloverName, m_strDescription, m_bHidden, m_bExported,
                                                  static_cast<ScriptNavBarExportMethod>(m_nExportMethod), GetXPadding(),
                                                  GetYPadding(), GetXOffset(), GetYOffset());
    static_cast<ScriptNavBarOptionRolloverPadding&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
