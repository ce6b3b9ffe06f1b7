/*
 * Declares the page that joins the shared option fields with the spacing controls by passing the
 * base page as a template argument to the margin/padding dialog.
 */
#pragma once

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarMarginPaddingDlg.h"

class DornelDoc;
class QComboBox;
class ScriptNavBarOptionMarginPadding;

// The margin/padding option's definition: which of the two it sets and
// its four default lengths.
class ScriptNavBarOptionWizardMarginPaddingDlg : public ScriptNavBarMarginPaddingDlg<ScriptNavBarOptionWizardBaseDlg>
{
public:
    enum : UINT
    {
        IDD = 20628,
        IDC_PROPERTY = 24906,
    };

    ScriptNavBarOptionWizardMarginPaddingDlg(ScriptNavBarOptionMarginPadding& option, DornelDoc* document,
                                             QWidget* parent = nullptr);

    // 15 sets the four lowest bits of the method mask, so UpdateEnabling has to react to which
    // method is chosen.
    int GetExportMethodMask() const override { return 15; }
    QComboBox* GetPropertyBox() const { return m_pProperty; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override;
    void OnOK() override;

private:
    // Null until AddOwnControls runs; UpdateEnabling tests for that.
    QComboBox* m_pProperty = nullptr;
};
