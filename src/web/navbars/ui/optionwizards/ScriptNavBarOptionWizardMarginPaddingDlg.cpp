/*
 * Edits an option that sets either margin or padding, with four lengths. The constructor hands the
 * option's lengths to the spacing base class, AddOwnControls puts the property box above that
 * class's controls, and OnOK gathers both into a new option that replaces the contents of the old
 * one.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardMarginPaddingDlg.h"

#include <QCheckBox>
#include <QComboBox>

#include "web/navbars/options/ScriptNavBarOptionMarginPadding.h"

ScriptNavBarOptionWizardMarginPaddingDlg::ScriptNavBarOptionWizardMarginPaddingDlg(
    ScriptNavBarOptionMarginPadding& option, DornelDoc*, QWidget* parent)
    : ScriptNavBarMarginPaddingDlg<ScriptNavBarOptionWizardBaseDlg>(option.GetTop(), option.GetRight(),
                                                                     option.GetBottom(), option.GetLeft(), nullptr,
                                                                     IDD, option, parent)
{
}

void ScriptNavBarOptionWizardMarginPaddingDlg::AddOwnControls(QFormLayout& form)
{
    m_pProperty = NamedControl(new QComboBox(this), IDC_PROPERTY);
    // The position in the box is the stored property number, 0 for margin and 1 for padding, so
    // the order of these two calls must not change.
    m_pProperty->addItem(QStringLiteral("margin"));
    m_pProperty->addItem(QStringLiteral("padding"));
    m_pProperty->setCurrentIndex(static_cast<ScriptNavBarOptionMarginPadding&>(GetOption()).GetExportProperty());
    form.addRow(QStringLiteral("Export property:"), m_pProperty);
    AddSpacingControls(form);
}

void ScriptNavBarOptionWizardMarginPaddingDlg::UpdateEnabling()
{
    // The box is null until AddOwnControls has created it, so an earlier call must stop here.
    if (!m_pProperty)
        return;
    EnableMethodWithExported();
    // The property matters only for an exported option whose method is not Normal. A disabled box
    // keeps its selection, and OnOK still stores it.
    m_pProperty->setEnabled(GetExportedCheck()->isChecked() &&
                            GetChosenMethod() != static_cast<int>(ScriptNavBarExportMethod::Normal));
}

void ScriptNavBarOptionWizardMarginPaddingDlg::OnOK()
{
    if (!ValidateBase())
        return;
    // Must come before the GetValue calls below, which supply the lengths for the new option. With
    // no property selected, currentIndex is -1 and max turns it into 0, margin.
    ReadSpacing();
    const ScriptNavBarOptionMarginPadding fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                                static_cast<ScriptNavBarExportMethod>(m_nExportMethod),
                                                std::max(0, m_pProperty->currentIndex()), GetValue(0), GetValue(1),
                                                GetValue(2), GetValue(3));
    static_cast<ScriptNavBarOptionMarginPadding&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
