/*
 * Declares the page for an opacity option, which adds a single number field to the shared base
 * page.
 */
#pragma once

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class QSpinBox;
class DornelDoc;
class ScriptNavBarOptionOpacity;

// The Opacity option's definition: its default percentage. Its name and
// description are not checked.
class ScriptNavBarOptionWizardOpacityDlg : public ScriptNavBarOptionWizardBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20629,
        IDC_DEFAULT = 25285,
    };
    ScriptNavBarOptionWizardOpacityDlg(ScriptNavBarOptionOpacity& option, DornelDoc* document, QWidget* parent = nullptr);
    ~ScriptNavBarOptionWizardOpacityDlg() override;

    // Sets the four lowest bits of the method mask, although this page has no control whose state
    // depends on the method.
    int GetExportMethodMask() const override { return 15; }
    QSpinBox* GetDefaultEdit() const { return m_pDefault; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override;
    void OnOK() override;

private:
    // Null before AddOwnControls; OnOK reads it without a test.
    QSpinBox* m_pDefault = nullptr;
};
