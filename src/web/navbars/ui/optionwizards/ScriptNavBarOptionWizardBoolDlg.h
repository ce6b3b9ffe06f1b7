/*
 * Declares the dialog for a Boolean option, with the default held twice: as a flag taken from the
 * option and as the check box that later edits it.
 */
#pragma once

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class QCheckBox;
class DornelDoc;
class ScriptNavBarOptionBool;

// The Bool option's definition: its default flag.
class ScriptNavBarOptionWizardBoolDlg : public ScriptNavBarOptionWizardBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20617,
        IDC_DEFAULT = 24165,
    };
    ScriptNavBarOptionWizardBoolDlg(ScriptNavBarOptionBool& option, DornelDoc* document, QWidget* parent = nullptr);
    ~ScriptNavBarOptionWizardBoolDlg() override;

    int GetExportMethodMask() const override { return 1; }
    QCheckBox* GetDefaultCheck() const { return m_pDefault; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override;
    void OnOK() override;

private:
    bool m_bDefault;
    // Null until AddOwnControls has run, so GetDefaultCheck returns null before then.
    QCheckBox* m_pDefault = nullptr;
};
