#pragma once

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIDlgUtils.h"

class QBoxLayout;
class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class WebFormBaseObject;

// What the edit dialogs of the form controls share: the name check, the
// disabled box, the one-character access key and, where a dialog has one,
// the "Required" group, which only a control inside a form can use since
// only a form publishes validation code.
class WebFormControlEditDlg : public VCResourceDialog, public VUIDlgUtils
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_NAME = 27488,
        IDC_DISABLED = 27462,
        IDC_ACCESS_KEY = 27436,
        IDC_NO_TRANSLATION = 27495,
        IDC_REQUIRED = 27490,
        IDC_MESSAGE_LABEL = 27493,
        IDC_MESSAGE = 27492,
        IDC_VALUE = 27532,
        IDC_CHECKED = 27458,
        IDS_INVALID_NAME = 6280,
    };

    QLineEdit* GetNameEdit() const { return m_pName; }
    QCheckBox* GetDisabledBox() const { return m_pDisabled; }
    QLineEdit* GetAccessKeyEdit() const { return m_pAccessKey; }
    QCheckBox* GetNoTranslationBox() const { return m_pNoTranslation; }
    QCheckBox* GetRequiredBox() const { return m_pRequired; }
    QLineEdit* GetMessageEdit() const { return m_pMessage; }
    QLineEdit* GetValueEdit() const { return m_pValue; }
    QCheckBox* GetCheckedBox() const { return m_pChecked; }

protected:
    WebFormControlEditDlg(UINT templateId, bool insideForm, QWidget* parent);

    // Name, disabled, access key, no-translation flag and the required rule.
    void LoadCommon(const WebFormBaseObject& control);

    // The controls, made from the loaded values.
    QLineEdit* MakeNameEdit();
    QCheckBox* MakeDisabledBox();
    QLineEdit* MakeAccessKeyEdit();
    QCheckBox* MakeNoTranslationBox(const char* text);
    // The value sent when checked, "&Checked", disabled and the access key.
    void AddValueRows(QFormLayout* fields, const CString& value, bool checked);
    // The "Required" box, its message and their enabling, below the rest.
    void AddValidationGroup(QBoxLayout* layout, const char* requiredText);
    void UpdateValidationGroup();

    // The checks of OK: the trimmed name (refused with the message on the
    // control), then disabled, access key, no-translation flag and the
    // required rule. False keeps the dialog open.
    bool ReadCommon(const QString& name, QWidget* nameControl, UINT invalidNameId = IDS_INVALID_NAME);
    // The edited common fields into a new control; with a validation group
    // its rules start again from the required rule alone.
    void ApplyCommon(WebFormBaseObject& control, bool setName = true) const;

    // A new control of the loaded one's class with its whole state, or a
    // default one.
    template <class Control>
    static std::unique_ptr<Control> CopyOf(const Control* source)
    {
        auto control = std::make_unique<Control>();
        if (source)
            control->CopyFrom(source);
        return control;
    }

    // Lays the dialog out: the fields, then OK and Cancel.
    QFormLayout* BeginLayout(QBoxLayout*& outer);
    void EndLayout(QBoxLayout* outer);

    bool m_bInsideForm;
    CString m_strName;
    bool m_bDisabled = false;
    char16_t m_cAccessKey = 0;
    bool m_bNoTranslation = false;
    bool m_bRequired = false;
    CString m_strRequiredMsg;

private:
    QLineEdit* m_pName = nullptr;
    QCheckBox* m_pDisabled = nullptr;
    QLineEdit* m_pAccessKey = nullptr;
    QCheckBox* m_pNoTranslation = nullptr;
    QCheckBox* m_pRequired = nullptr;
    QLabel* m_pMessageLabel = nullptr;
    QLineEdit* m_pMessage = nullptr;
    QLineEdit* m_pValue = nullptr;
    QCheckBox* m_pChecked = nullptr;
};
