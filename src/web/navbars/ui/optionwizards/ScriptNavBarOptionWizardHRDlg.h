/*
 * Declares the rule option's dialog, which joins the shared rule controls to the wizard base and
 * leaves only OnOK to be written out.
 */
#pragma once

#include "web/navbars/ui/styledialogs/ScriptNavBarHRDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class ScriptNavBarOptionHR;

// The rule option's definition: its default rule; only the CSS methods.
class ScriptNavBarOptionWizardHRDlg : public ScriptNavBarHRDlg<ScriptNavBarOptionWizardBaseDlg>
{
public:
    enum : UINT
    {
        IDD = 20625,
    };

    ScriptNavBarOptionWizardHRDlg(ScriptNavBarOptionHR& option, DornelDoc* document, QWidget* parent = nullptr);

    // Three bits, 8 + 4 + 2, with the lowest one clear.
    int GetExportMethodMask() const override { return 14; }

protected:
    void AddOwnControls(QFormLayout& form) override { AddRuleControls(form); }
    void UpdateEnabling() override { EnableMethodWithExported(); }
    void OnOK() override;
};
