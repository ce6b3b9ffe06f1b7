/*
 * Declares the page for an integer option, which adds three spin boxes to the shared base page and
 * writes the option only from OnOK.
 */
#pragma once

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class QSpinBox;
class DornelDoc;
class ScriptNavBarOptionInt;

// The Int option's definition: its range and default.
class ScriptNavBarOptionWizardIntDlg : public ScriptNavBarOptionWizardBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20627,
        IDC_MINIMUM = 25613,
        IDC_MAXIMUM = 25558,
        IDC_DEFAULT = 25285,
    };
    ScriptNavBarOptionWizardIntDlg(ScriptNavBarOptionInt& option, DornelDoc* document, QWidget* parent = nullptr);
    ~ScriptNavBarOptionWizardIntDlg() override;

    // A bit mask with just the lowest bit set, where the pages that return 15 set four.
    int GetExportMethodMask() const override { return 1; }
    QSpinBox* GetMinimumEdit() const { return m_pMinimum; }
    QSpinBox* GetMaximumEdit() const { return m_pMaximum; }
    QSpinBox* GetDefaultEdit() const { return m_pDefault; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override;
    void OnOK() override;

private:
    // These three are null until AddOwnControls runs, so the getters above return null before
    // then.
    QSpinBox* m_pMinimum = nullptr;
    QSpinBox* m_pMaximum = nullptr;
    QSpinBox* m_pDefault = nullptr;
};
