#pragma once

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarTextDecorationDlg.h"

class DornelDoc;
class ScriptNavBarOptionTextDecoration;

// The text decoration option's definition: its default decoration; only
// the CSS methods.
class ScriptNavBarOptionWizardTextDecorationDlg : public ScriptNavBarTextDecorationDlg<ScriptNavBarOptionWizardBaseDlg>
{
public:
    enum : UINT
    {
        IDD = 20788,
    };

    ScriptNavBarOptionWizardTextDecorationDlg(ScriptNavBarOptionTextDecoration& option, DornelDoc* document,
                                              QWidget* parent = nullptr);

    int GetExportMethodMask() const override { return 14; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override { EnableMethodWithExported(); }
    void OnOK() override;
};

// Refuses the Normal method, which no text option can publish.
bool RefuseNormalTextExport(ScriptNavBarOptionWizardBaseDlg& dialog, int method);
