/*
 * Declares the page for a pixel length option, which combines the range controls also used for
 * integer options with a property box and a 'px' check box. The controls are created in
 * AddOwnControls and read back in OnOK.
 */
#pragma once

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class DornelDoc;
class ScriptNavBarOptionPixelLength;

// The Pixel Length option's definition: the CSS property it sets, whether
// a plain script value carries 'px', its range and default.
class ScriptNavBarOptionWizardPixelLengthDlg : public ScriptNavBarOptionWizardBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20631,
        // Numbers repeat between pages: this one is also the margin/padding page's property box,
        // and the range fields share theirs with the integer page. An ID therefore identifies a
        // control only within its own dialog.
        IDC_PROPERTY = 24906,
        IDC_INCLUDE_PX = 27893,
        IDC_MINIMUM = 25613,
        IDC_MAXIMUM = 25558,
        IDC_DEFAULT = 25285,
    };
    ScriptNavBarOptionWizardPixelLengthDlg(ScriptNavBarOptionPixelLength& option, DornelDoc* document, QWidget* parent = nullptr);
    ~ScriptNavBarOptionWizardPixelLengthDlg() override;

    int GetExportMethodMask() const override { return 15; }
    QComboBox* GetPropertyBox() const { return m_pProperty; }
    QCheckBox* GetIncludePxCheck() const { return m_pIncludePx; }
    QSpinBox* GetMinimumEdit() const { return m_pMinimum; }
    QSpinBox* GetMaximumEdit() const { return m_pMaximum; }
    QSpinBox* GetDefaultEdit() const { return m_pDefault; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override;
    void OnOK() override;

private:
    // All five pointers start null and are set in AddOwnControls. UpdateEnabling tests only this
    // one, as a sign that the controls exist.
    QComboBox* m_pProperty = nullptr;
    QCheckBox* m_pIncludePx = nullptr;
    QSpinBox* m_pMinimum = nullptr;
    QSpinBox* m_pMaximum = nullptr;
    QSpinBox* m_pDefault = nullptr;
};
