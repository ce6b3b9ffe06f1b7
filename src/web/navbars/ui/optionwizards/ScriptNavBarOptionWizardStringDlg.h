/*
 * Declares the page for a string option, which adds one line edit to the shared base page.
 */
#pragma once

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class QLineEdit;
class DornelDoc;
class ScriptNavBarOptionString;

// The String option's definition: its default text.
class ScriptNavBarOptionWizardStringDlg : public ScriptNavBarOptionWizardBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        // The resource file page has the same IDD and IDC_DEFAULT numbers.
        IDD = 20633,
        IDC_DEFAULT = 27260,
    };
    ScriptNavBarOptionWizardStringDlg(ScriptNavBarOptionString& option, DornelDoc* document, QWidget* parent = nullptr);
    ~ScriptNavBarOptionWizardStringDlg() override;

    int GetExportMethodMask() const override { return 1; }
    QLineEdit* GetDefaultEdit() const { return m_pDefault; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override;
    void OnOK() override;

private:
    // Holds the option's text from construction on, then the typed text once OnOK has passed the
    // shared checks.
    CString m_strDefault;
    QLineEdit* m_pDefault = nullptr;
};
