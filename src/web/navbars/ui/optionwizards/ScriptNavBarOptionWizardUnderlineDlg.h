/*
 * Joins the underline controls of the style dialog template to the common option definition
 * dialog, leaving only the write-back on OK to the source file.
 */
#pragma once

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarUnderlineDlg.h"

class ScriptNavBarOptionUnderline;

// The underline option's definition: its default bottom border; only the
// CSS methods.
class ScriptNavBarOptionWizardUnderlineDlg : public ScriptNavBarUnderlineDlg<ScriptNavBarOptionWizardBaseDlg>
{
public:
    enum : UINT
    {
        IDD = 20785,
    };

    ScriptNavBarOptionWizardUnderlineDlg(ScriptNavBarOptionUnderline& option, DornelDoc* document,
                                         QWidget* parent = nullptr);

    // 14 is binary 1110: bits 1, 2 and 3 are set and bit 0 is clear.
    int GetExportMethodMask() const override { return 14; }

protected:
    void AddOwnControls(QFormLayout& form) override { AddUnderlineControls(form); }
    void UpdateEnabling() override { EnableMethodWithExported(); }
    void OnOK() override;
};
