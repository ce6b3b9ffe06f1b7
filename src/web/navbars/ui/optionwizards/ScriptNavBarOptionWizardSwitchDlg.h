#pragma once

#include "web/navbars/ui/optionlists/ScriptNavBarOptionTreeWizardDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class QSpinBox;
class ScriptNavBarOptionSwitch;

// The switch option's definition: its groups are the alternatives, each
// with its options, designed on a copy of the switch's tree; the default
// value is the position of the group chosen at first. The name stays as
// it is and no name rule applies; the method is always Normal.
class ScriptNavBarOptionWizardSwitchDlg : public ScriptNavBarOptionTreeWizardDlg<ScriptNavBarOptionWizardBaseDlg>
{
public:
    enum : UINT
    {
        IDD = 20634,
        IDC_DEFAULT_LABEL = 25286,
        IDC_DEFAULT = 25285,
    };

    ScriptNavBarOptionWizardSwitchDlg(ScriptNavBarOptionSwitch& option, DornelDoc* document,
                                      QWidget* parent = nullptr);

    bool IsNameChecked() const override { return false; }
    bool Validate() override;
    QSpinBox* GetDefaultEdit() const { return m_pDefault; }

protected:
    BOOL OnInitDialog() override;
    bool HasExportMethodBox() const override { return false; }
    void AddOwnControls(QFormLayout& form) override;

private:
    int m_nIndex;
    QSpinBox* m_pDefault = nullptr;
};
