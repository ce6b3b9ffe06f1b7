/*
 * Declares the colour option's dialog, which owns a working copy of the default colour and shows
 * it on a button. The control pointers stay null until AddOwnControls creates them.
 */
#pragma once

#include <memory>

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class ScriptNavBarOptionColour;
class VUIColourButton;
namespace VorelGDI {
class CColour;
}

// The Colour option's definition: the CSS colour property it sets, its
// default colour, and whether transparent is allowed and then published.
class ScriptNavBarOptionWizardColourDlg : public ScriptNavBarOptionWizardBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20619,
        IDC_PROPERTY = 24906,
        IDC_COLOUR = 24490,
        IDC_ALLOW_TRANSPARENT = 24081,
        IDC_DONT_EXPORT_TRANSPARENT = 24082,
    };
    // Width and height of the square flyout; OnColourButton uses it for both the rectangle and the
    // position, so the two stay in step.
    static constexpr int kFlyoutSize = 136;

    ScriptNavBarOptionWizardColourDlg(ScriptNavBarOptionColour& option, DornelDoc* document, QWidget* parent = nullptr);
    ~ScriptNavBarOptionWizardColourDlg() override;

    // 31 sets all five low bits.
    int GetExportMethodMask() const override { return 31; }

    // "Default Color": the swatch flyout under the button.
    void OnColourButton();
    // The dialog keeps ownership, and the pointer dies when another colour is picked. Null means
    // no colour.
    const VorelGDI::CColour* GetColour() const { return m_pColour.get(); }

    QComboBox* GetPropertyBox() const { return m_pProperty; }
    VUIColourButton* GetColourButton() const { return m_pButton; }
    QCheckBox* GetAllowTransparentCheck() const { return m_pAllowTransparent; }
    QCheckBox* GetDontExportCheck() const { return m_pDontExport; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override;
    void OnOK() override;

private:
    void ShowColour();

    // Not owned; it is only handed to the flyout.
    DornelDoc* m_pDocument;
    std::unique_ptr<VorelGDI::CColour> m_pColour;
    QComboBox* m_pProperty = nullptr;
    VUIColourButton* m_pButton = nullptr;
    QCheckBox* m_pAllowTransparent = nullptr;
    QCheckBox* m_pDontExport = nullptr;
};
