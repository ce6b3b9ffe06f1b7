/*
 * Declares the fixed-style dialog as a template layer over the wizard base, adding a step after
 * initialisation that locks two of the base's check boxes.
 */
#pragma once

#include "web/navbars/ui/styledialogs/ScriptNavBarFixedStyleDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class DornelDoc;
class ScriptNavBarOptionFixedStyle;

// The fixed-style option's definition: its declarations. The option stays
// hidden; only the CSS methods.
class ScriptNavBarOptionWizardFixedStyleDlg : public ScriptNavBarFixedStyleDlg<ScriptNavBarOptionWizardBaseDlg>
{
public:
    enum : UINT
    {
        IDD = 20622,
    };

    ScriptNavBarOptionWizardFixedStyleDlg(ScriptNavBarOptionFixedStyle& option, DornelDoc* document,
                                          QWidget* parent = nullptr);

    // The lowest bit is clear: 14 is 8 + 4 + 2.
    int GetExportMethodMask() const override { return 14; }

protected:
    BOOL OnInitDialog() override;
    void AddOwnControls(QFormLayout& form) override;
    void OnOK() override;
};
