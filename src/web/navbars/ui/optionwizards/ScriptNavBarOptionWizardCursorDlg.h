/*
 * Declares the cursor option's dialog, which keeps the cursor type as a number that is also the
 * index in its combo box.
 */
#pragma once

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class QComboBox;
class DornelDoc;
class ScriptNavBarOptionCursor;

// The Cursor option's definition: its default cursor.
class ScriptNavBarOptionWizardCursorDlg : public ScriptNavBarOptionWizardBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20621,
        IDC_CURSOR = 24588,
    };
    ScriptNavBarOptionWizardCursorDlg(ScriptNavBarOptionCursor& option, DornelDoc* document, QWidget* parent = nullptr);
    ~ScriptNavBarOptionWizardCursorDlg() override;

    // 15 is 8 + 4 + 2 + 1, the four low bits.
    int GetExportMethodMask() const override { return 15; }
    QComboBox* GetCursorBox() const { return m_pCursor; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override;
    void OnOK() override;

private:
    // Holds the option's value as read, unchecked until AddOwnControls picks the index.
    int m_nCursor;
    QComboBox* m_pCursor = nullptr;
};
