/*
 * Declares the page for a resource file option, which holds one text field and the document needed
 * to load the named file on OK.
 */
#pragma once

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class QLineEdit;
class DornelDoc;
class ScriptNavBarOptionResourceFile;

// The Resource File option's definition: the file of the types folder
// published with the bar.
class ScriptNavBarOptionWizardResourceFileDlg : public ScriptNavBarOptionWizardBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        // The string page uses the same two numbers, so this ID does not tell the two pages apart.
        IDD = 20633,
        IDC_DEFAULT = 27260,
    };
    ScriptNavBarOptionWizardResourceFileDlg(ScriptNavBarOptionResourceFile& option, DornelDoc* document, QWidget* parent = nullptr);
    ~ScriptNavBarOptionWizardResourceFileDlg() override;

    int GetExportMethodMask() const override { return 1; }
    QLineEdit* GetDefaultEdit() const { return m_pDefault; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override;
    void OnOK() override;

private:
    // Not owned: the page never deletes the document, which must outlive the OnOK call.
    DornelDoc* m_pDocument;
    QLineEdit* m_pDefault = nullptr;
};
