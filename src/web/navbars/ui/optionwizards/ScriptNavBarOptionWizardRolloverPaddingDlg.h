#pragma once

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarRolloverPaddingDlg.h"

class DornelDoc;
class QPlainTextEdit;
class ScriptNavBarOptionRolloverPadding;

// The rollover padding option's definition: its rollover name and the
// default spacings and offsets; only the CSS and CSS File methods.
class ScriptNavBarOptionWizardRolloverPaddingDlg : public ScriptNavBarRolloverPaddingDlg<ScriptNavBarOptionWizardBaseDlg>
{
public:
    enum : UINT
    {
        IDD = 20781,
        IDC_ROLLOVER_NAME = 25648,
    };

    ScriptNavBarOptionWizardRolloverPaddingDlg(ScriptNavBarOptionRolloverPadding& option, DornelDoc* document,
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
