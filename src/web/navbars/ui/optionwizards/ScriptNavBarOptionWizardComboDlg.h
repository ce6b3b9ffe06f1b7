/*
 * Declares the combo option's dialog, in which the list widget itself holds the edited entries and
 * a spin box holds the default as a zero-based index. The button handlers work on the current row.
 */
#pragma once

#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class DornelDoc;
class QListWidget;
class QPushButton;
class QSpinBox;
class ScriptNavBarOptionCombo;

// The Combo option's definition: its entries, in order, and the index of
// the default entry.
class ScriptNavBarOptionWizardComboDlg : public ScriptNavBarOptionWizardBaseDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20620,
        IDC_ENTRIES = 27261,
        IDC_NEW_ENTRY = 27260,
        IDC_ADD = 24021,
        IDC_DELETE = 24628,
        IDC_UP = 27234,
        IDC_DOWN = 24663,
        IDC_DEFAULT = 25285,
    };

    ScriptNavBarOptionWizardComboDlg(ScriptNavBarOptionCombo& option, DornelDoc* document, QWidget* parent = nullptr);
    ~ScriptNavBarOptionWizardComboDlg() override;

    // Only the lowest bit is set.
    int GetExportMethodMask() const override { return 1; }

    // These four change the list widget only; the option sees the result in OnOK.
    void OnAdd();
    void OnDelete();
    void OnUp();
    void OnDown();

    QListWidget* GetEntryList() const { return m_pEntries; }
    QLineEdit* GetNewEntryEdit() const { return m_pNewEntry; }
    QSpinBox* GetDefaultEdit() const { return m_pDefault; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void OnOK() override;

private:
    QListWidget* m_pEntries = nullptr;
    QLineEdit* m_pNewEntry = nullptr;
    // A position and not an entry, so moving or deleting entries does not change the number,
    // though it may then denote another entry.
    QSpinBox* m_pDefault = nullptr;
};
