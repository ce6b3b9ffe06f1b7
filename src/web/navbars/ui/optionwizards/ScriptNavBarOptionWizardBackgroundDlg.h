#pragma once

#include "web/navbars/ui/styledialogs/ScriptNavBarBackgroundDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class ScriptNavBarOptionBackground;

// The background option's definition: its default background, or none;
// only the CSS methods. A linked picture is confirmed first.
class ScriptNavBarOptionWizardBackgroundDlg : public ScriptNavBarBackgroundDlg<ScriptNavBarOptionWizardBaseDlg>
{
public:
    enum : UINT
    {
        IDD = 20616,
    };

    ScriptNavBarOptionWizardBackgroundDlg(ScriptNavBarOptionBackground& option, DornelDoc* document,
                                          QWidget* parent = nullptr);

    int GetExportMethodMask() const override { return 14; }

protected:
    void AddOwnControls(QFormLayout& form) override { AddBackgroundControls(form, QStringLiteral("Set background")); }
    void UpdateEnabling() override { EnableMethodWithExported(); }
    void OnOK() override;
};
