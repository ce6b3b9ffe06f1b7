/*
 * Edits a font option's default by choosing from a preview box of fonts. The font travels as its
 * name: from the option to m_strFont, to the box's selection, and back through the box's text in
 * OnOK.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardFontComboDlg.h"

#include <QFormLayout>

#include "platform/ui/story/CFontPreviewCombo.h"
#include "web/navbars/options/ScriptNavBarOptionFontCombo.h"

ScriptNavBarOptionWizardFontComboDlg::ScriptNavBarOptionWizardFontComboDlg(ScriptNavBarOptionFontCombo& option,
                                                                           DornelDoc*, QWidget* parent)
    : ScriptNavBarOptionWizardBaseDlg(IDD, option, parent), m_strFont(option.GetFont())
{
}

ScriptNavBarOptionWizardFontComboDlg::~ScriptNavBarOptionWizardFontComboDlg() = default;

void ScriptNavBarOptionWizardFontComboDlg::AddOwnControls(QFormLayout& form)
{
    m_pFont = NamedControl(new CFontPreviewCombo(this), IDC_FONT);
    // Every font: no mono, symbol, Type 1 or collection restriction.
    m_pFont->ClearRestrictions();
    // Comes after ClearRestrictions so that the list is built without them.
    m_pFont->Refill();
    int index = m_pFont->findText(m_strFont.ToQString(), Qt::MatchExactly);
    // A font missing from the list, perhaps not installed here, is appended and selected, so
    // pressing OK does not silently change the default. In a list of 200 it becomes index 200.
    if (index < 0) {
        m_pFont->addItem(m_strFont.ToQString());
        index = m_pFont->count() - 1;
    }
    m_pFont->setCurrentIndex(index);
    form.addRow(QStringLiteral("Default:"), m_pFont);
}

void ScriptNavBarOptionWizardFontComboDlg::UpdateEnabling() {}

void ScriptNavBarOptionWizardFontComboDlg::OnOK()
{
    if (!ValidateBase())
        return;
    m_strFont = CString(m_pFont->currentText());
    const ScriptNavBarOptionFontCombo fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                            static_cast<ScriptNavBarExportMethod>(m_nExportMethod), m_strFont);
    static_cast<ScriptNavBarOptionFontCombo&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
