#pragma once

#include "web/navbars/ui/optionlists/ScriptNavBarOptionArrayDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class QLineEdit;
class ScriptNavBarOptionArray;

// The array option's definition: the base option's type (chosen from the
// add-option popup) and definition, and the default elements. The array
// takes its base option's method, so there is no method box.
class ScriptNavBarOptionWizardArrayDlg : public ScriptNavBarOptionArrayDlg<ScriptNavBarOptionWizardBaseDlg>
{
public:
    enum : UINT
    {
        IDD = 20615,
        IDC_BASE_OPTION = 27140,
        IDC_SELECT_TYPE = 24138,
        IDC_EDIT_BASE = 24137,
    };

    ScriptNavBarOptionWizardArrayDlg(ScriptNavBarOptionArray& option, DornelDoc* document, QWidget* parent = nullptr);

    // "Select type" with the type already chosen (the popup's result; the
    // dialog owns it).
    void OnTypeChosen(ScriptNavBarOption* chosen);
    // "Edit": the base option's definition; the defaults take its method.
    void OnEditBase();
    QLineEdit* GetBaseOptionEdit() const { return m_pBaseText; }

protected:
    bool HasExportMethodBox() const override { return false; }
    void AddOwnControls(QFormLayout& form) override;
    void OnOK() override;

private:
    void ShowBaseOption();

    QLineEdit* m_pBaseText = nullptr;
};
