#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class ScriptNavBarOption;

// What every option definition dialog starts from: the option's name (a
// script identifier, or a CSS selector for the CSS File method), its
// description, Hidden, Exported and the export methods the dialog offers.
// The type's dialog adds its default value below these controls and, on
// OK, runs ValidateBase before its own checks.
class ScriptNavBarOptionWizardBaseDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_NAME = 25647,
        IDC_DESCRIPTION = 24637,
        IDC_HIDDEN = 25124,
        IDC_EXPORTED = 24903,
        IDC_EXPORT_METHOD = 24904,
    };
    // The export-method bits: Normal, CSS, CSS in JS, CSS File, Flash.
    static constexpr int kMethodBits = 5;

    ScriptNavBarOptionWizardBaseDlg(UINT templateId, ScriptNavBarOption& option, QWidget* parent = nullptr);
    ~ScriptNavBarOptionWizardBaseDlg() override;

    virtual int GetExportMethodMask() const { return 1; }
    virtual bool IsNameChecked() const { return true; }

    // The name rule of the chosen method; a refusal is shown and the
    // control gets the focus.
    bool ValidateName(const CString& text, QWidget* control);
    // Reads the controls, trims the name and checks name and description.
    bool ValidateBase();

    ScriptNavBarOption& GetOption() const { return m_Option; }
    QPlainTextEdit* GetNameEdit() const { return m_pName; }
    QLineEdit* GetDescriptionEdit() const { return m_pDescription; }
    QCheckBox* GetHiddenCheck() const { return m_pHidden; }
    QCheckBox* GetExportedCheck() const { return m_pExported; }
    QComboBox* GetExportMethodBox() const { return m_pExportMethod; }

protected:
    BOOL OnInitDialog() override;
    // The type's own controls, added under the base controls.
    virtual void AddOwnControls(QFormLayout& /*form*/) {}
    // Run on opening, on a click of Exported and on a change of method.
    virtual void UpdateEnabling() {}
    // Whether the dialog has an export-method box at all.
    virtual bool HasExportMethodBox() const { return true; }
    // The export-method box enabled only while Exported is checked.
    void EnableMethodWithExported();
    // Reads the base controls into the fields.
    void ReadBase();
    // The chosen method (the field, after ReadBase).
    int GetChosenMethod() const;

    // Ctrl+A anywhere in the dialog selects the whole name.
    bool eventFilter(QObject* watched, QEvent* event) override;

    CString m_strName;
    CString m_strDescription;
    bool m_bHidden;
    bool m_bExported;
    int m_nExportMethod;

private:
    ScriptNavBarOption& m_Option;
    QPlainTextEdit* m_pName = nullptr;
    QLineEdit* m_pDescription = nullptr;
    QCheckBox* m_pHidden = nullptr;
    QCheckBox* m_pExported = nullptr;
    QComboBox* m_pExportMethod = nullptr;
};

// Shows the text in a warning box and gives the control the focus.
void ShowNavBarWarning(const CString& text, QWidget* control, QWidget* parent, bool warningIcon = true);
class QSpinBox;
// A whole-number edit over the full range of int, holding the value.
QSpinBox* NewNavBarIntegerEdit(QWidget* parent, UINT id, int value);
// A button or control with its id as object name, for the road and tests.
template <class W> W* NamedControl(W* control, UINT id)
{
    control->setObjectName(QString::number(id));
    return control;
}
