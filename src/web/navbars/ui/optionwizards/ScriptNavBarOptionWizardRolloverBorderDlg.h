#pragma once

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarRolloverBorderDlg.h"

class QPlainTextEdit;
class ScriptNavBarOptionRolloverBorder;

// The rollover border option's definition: its rollover name (under the
// name rule) and the default borders; only CSS and CSS File.
class ScriptNavBarOptionWizardRolloverBorderDlg
    : public ScriptNavBarRolloverBorderDlg<ScriptNavBarOptionWizardBaseDlg>
{
public:
    enum : UINT
    {
        IDD = 20782,
        IDC_ROLLOVER_NAME = 25648,
    };

    ScriptNavBarOptionWizardRolloverBorderDlg(ScriptNavBarOptionRolloverBorder& option, DornelDoc* document,
                                              QWidget* parent = nullptr);

    int GetExportMethodMask() const override { return 10; }
    QPlainTextEdit* GetRolloverNameEdit() const { return m_pRolloverName; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override { EnableMethodWithExported(); }
    void OnOK() override;

private:
    QPlainTextEdit* m_pRolloverName = nullptr;
};
