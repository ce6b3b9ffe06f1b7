/*
 * Declares the font option's dialog, which stores the default as a font name, so a font absent
 * from the box can still be kept.
 */
#pragma once

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class CFontPreviewCombo;
class DornelDoc;
class ScriptNavBarOptionFontCombo;

// The WebSafe Font option's definition: its default font, chosen among
// all fonts.
class ScriptNavBarOptionWizardFontComboDlg : public ScriptNavBarOptionWizardBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20758,
        IDC_FONT = 27737,
    };
    ScriptNavBarOptionWizardFontComboDlg(ScriptNavBarOptionFontCombo& option, DornelDoc* document, QWidget* parent = nullptr);
    ~ScriptNavBarOptionWizardFontComboDlg() override;

    // 15 sets the four low bits.
    int GetExportMethodMask() const override { return 15; }
    CFontPreviewCombo* GetFontBox() const { return m_pFont; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override;
    void OnOK() override;

private:
    CString m_strFont;
    // Null until AddOwnControls creates it, and so is the result of GetFontBox.
    CFontPreviewCombo* m_pFont = nullptr;
};
