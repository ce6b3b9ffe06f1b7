#pragma once

#include <vector>

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarTextStyleDlg.h"

class ScriptNavBarOptionTextStyle;

// "Text Style Option": the text style option's definition: every property
// may be given an initial value (right column), and the left column says
// which of them the bar's user may change; only the CSS methods.
class ScriptNavBarOptionWizardTextStyleDlg : public ScriptNavBarTextStyleDlg<ScriptNavBarOptionWizardBaseDlg>
{
public:
    enum : UINT
    {
        IDD = 20635,
    };

    ScriptNavBarOptionWizardTextStyleDlg(ScriptNavBarOptionTextStyle& option, DornelDoc* document,
                                         QWidget* parent = nullptr);

    int GetExportMethodMask() const override { return 14; }
    DWORD GetAllowedFlags() const override { return 0xffff; }
    // The user-editing box of a property's bit.
    QCheckBox* GetUserEditCheck(DWORD flag) const;
    DWORD GetEnableFlags() const { return m_dwEnableFlags; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override { EnableMethodWithExported(); }
    void OnOK() override;

private:
    DWORD m_dwEnableFlags;
    std::vector<std::pair<DWORD, QCheckBox*>> m_UserEdit;
};
