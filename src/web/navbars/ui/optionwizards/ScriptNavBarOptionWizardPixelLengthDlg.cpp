/*
 * Edits a pixel length option: the CSS property it is exported to, the 'px' switch, and the limits
 * and default. AddOwnControls loads the controls from the option, UpdateEnabling ties the property
 * box to the export settings, and OnOK checks the input and replaces the option's contents in one
 * assignment.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardPixelLengthDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

#include "web/navbars/options/ScriptNavBarOptionPixelLength.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionRangeCheck.h"

ScriptNavBarOptionWizardPixelLengthDlg::ScriptNavBarOptionWizardPixelLengthDlg(ScriptNavBarOptionPixelLength& option,
                                                                               DornelDoc*, QWidget* parent)
    : ScriptNavBarOptionWizardBaseDlg(IDD, option, parent)
{
}

ScriptNavBarOptionWizardPixelLengthDlg::~ScriptNavBarOptionWizardPixelLengthDlg() = default;

void ScriptNavBarOptionWizardPixelLengthDlg::AddOwnControls(QFormLayout& form)
{
    const auto& option = static_cast<const ScriptNavBarOptionPixelLength&>(GetOption());
    m_pProperty = NamedControl(new QComboBox(this), IDC_PROPERTY);
    // Names are added in property number order, so the position in the box equals the property
    // number. The third entry has index 2, and OnOK stores that 2 directly; sorting or filtering
    // the list would break this match.
    for (int property = 0; property < ScriptNavBarOptionPixelLength::kPropertyCount; ++property)
        m_pProperty->addItem(ScriptNavBarOptionPixelLength::GetCssName(property).ToQString());
    m_pProperty->setCurrentIndex(option.GetExportProperty());
    form.addRow(QStringLiteral("Export property:"), m_pProperty);
    m_pIncludePx = NamedControl(new QCheckBox(QStringLiteral("Export as string with 'px'"), this), IDC_INCLUDE_PX);
    m_pIncludePx->setChecked(option.GetIncludePx());
    form.addRow(QString(), m_pIncludePx);
    AddNavBarRangeControls(this, form, option, m_pMinimum, m_pMaximum, m_pDefault);
}

void ScriptNavBarOptionWizardPixelLengthDlg::UpdateEnabling()
{
    // Stops a call that comes before AddOwnControls has created the box.
    if (!m_pProperty)
        return;
    EnableMethodWithExported();
    const bool exported = GetExportedCheck()->isChecked();
    // Exported with a method other than Normal enables the box; not exported, or exported as
    // Normal, disables it. The selection survives being disabled and is still saved.
    m_pProperty->setEnabled(exported && GetChosenMethod() != static_cast<int>(ScriptNavBarExportMethod::Normal));
}

void ScriptNavBarOptionWizardPixelLengthDlg::OnOK()
{
    // The base fields are checked first, and the range check is skipped if they fail, so the user
    // meets one refusal at a time.
    if (!ValidateBase() || !CheckNavBarRange(this, m_pMinimum, m_pMaximum, m_pDefault))
        return;
    // The default comes before the minimum and maximum here, while the range helpers take it last.
    const ScriptNavBarOptionPixelLength fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                              static_cast<ScriptNavBarExportMethod>(m_nExportMethod),
                                              m_pDefault->value(), m_pMinimum->value(), m_pMaximum->value(),
                                              m_pProperty->currentIndex(), m_pIncludePx->isChecked());
    static_cast<ScriptNavBarOptionPixelLength&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
