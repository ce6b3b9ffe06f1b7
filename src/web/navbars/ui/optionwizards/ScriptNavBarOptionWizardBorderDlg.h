/*
 * Declares a dialog layered as wizard base, then border template, then this class, so it has both
 * the common option fields and the border controls.
 */
#pragma once

#include "web/navbars/ui/styledialogs/ScriptNavBarBorderDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class ScriptNavBarOptionBorder;

// The border option's definition: its default border, or none; only the
// CSS methods.
class ScriptNavBarOptionWizardBorderDlg : public ScriptNavBarBorderDlg<ScriptNavBarOptionWizardBaseDlg>
{
public:
    enum : UINT
    {
        IDD = 20618,
    };

    ScriptNavBarOptionWizardBorderDlg(ScriptNavBarOptionBorder& option, DornelDoc* document, QWidget* parent = nullptr);

    // 14 is 8 + 4 + 2, so the lowest bit is clear.
    int GetExportMethodMask() const override { return 14; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override { EnableMethodWithExported(); }
    void OnOK() override;
};
