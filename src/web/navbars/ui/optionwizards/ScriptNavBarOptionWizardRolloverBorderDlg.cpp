/*
 * Edits a rollover border option: a second name for the rollover state and a pair of default
 * borders. The border base class holds the borders and supplies their controls, while this class
 * adds the name field and, on OK, combines both with the shared fields into a new option.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardRolloverBorderDlg.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "web/navbars/options/ScriptNavBarOptionRolloverBorder.h"

ScriptNavBarOptionWizardRolloverBorderDlg::ScriptNavBarOptionWizardRolloverBorderDlg(
    ScriptNavBarOptionRolloverBorder& option, DornelDoc* document, QWidget* parent)
    : ScriptNavBarRolloverBorderDlg<ScriptNavBarOptionWizardBaseDlg>(document, option.GetNormalBorder(),
                                                                     option.GetRolloverBorder(), IDD, option, parent)
{
}

void ScriptNavBarOptionWizardRolloverBorderDlg::AddOwnControls(QFormLayout& form)
{
    const auto& option = static_cast<const ScriptNavBarOptionRolloverBorder&>(GetOption());
    m_pRolloverName = NamedControl(new QPlainTextEdit(option.GetRolloverName().ToQString(), this), IDC_ROLLOVER_NAME);
    // A plain text edit would otherwise insert a tab character instead of moving to the next
    // control.
    m_pRolloverName->setTabChangesFocus(true);
    // Three text lines high: a font height of 16 pixels gives 48.
    m_pRolloverName->setFixedHeight(m_pRolloverName->fontMetrics().height() * 3);
    form.addRow(QStringLiteral("Rollover Name:"), m_pRolloverName);
    auto* borders = new QVBoxLayout;
    AddRolloverBorderControls(*borders, QStringLiteral("Set default border"));
    form.addRow(borders);
}

void ScriptNavBarOptionWizardRolloverBorderDlg::OnOK()
{
    if (!ValidateBase())
        return;
    // Trimmed before the check, so surrounding blanks or line breaks are neither judged nor
    // stored.
    CString rolloverName(m_pRolloverName->toPlainText());
    rolloverName.Trim();
    if (!ValidateName(rolloverName, m_pRolloverName))
        return;
    // Called before the borders are read, so that the new option gets them as this step leaves
    // them.
    ShareStyleAndWidth();
    // The normal border is passed as null when IsSet is false; the rollover border is passed
    // either way.
    const ScriptNavBarOptionRolloverBorder fresh(m_strName, rolloverName, m_strDescription, m_bHidden, m_bExported,
                                                 static_cast<ScriptNavBarExportMethod>(m_nExportMethod),
                                                 IsSet() ? GetNormalBorder() : nullptr, GetRolloverBorder());
    static_cast<ScriptNavBarOptionRolloverBorder&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
