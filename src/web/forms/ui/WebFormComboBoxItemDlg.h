#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIDlgUtils.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Combo Box Option": one entry of a combo box, an option (name, value,
// disabled, selected) or a group heading (name, disabled). "&Add Another"
// ends it with its own result so that the caller opens the next one.
class WebFormComboBoxItemDlg : public VCResourceDialog, public VUIDlgUtils
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20727,
        IDC_NAME = 27488,
        IDC_VALUE = 27532,
        IDC_DISABLED = 27462,
        IDC_SELECTED = 27523,
        IDC_ADD_ANOTHER = 27447,
        IDS_NAME_MISSING = 6752,
    };

    explicit WebFormComboBoxItemDlg(UINT templateId = IDD, QWidget* parent = nullptr);

    virtual void SetOption(bool addAnother, const CString& name, const CString& value, bool disabled, bool selected);
    virtual void SetGroup(bool addAnother, const CString& name, bool disabled);
    virtual CString GetName() const { return m_strName; }
    virtual CString GetValue() const { return m_strValue; }
    // Reads the controls; false (with the message) when the name is empty.
    virtual bool Validate();
    bool IsDisabled() const { return m_bDisabled; }
    bool IsSelected() const { return m_bSelected; }
    bool IsOption() const { return m_bOption; }

    QLineEdit* GetNameEdit() const { return m_pName; }
    QLineEdit* GetValueEdit() const { return m_pValue; }
    QCheckBox* GetDisabledBox() const { return m_pDisabled; }
    QCheckBox* GetSelectedBox() const { return m_pSelected; }
    QPushButton* GetAddAnotherButton() const { return m_pAddAnother; }
    void OnAddAnother();
    // A scripted "&Add Another" goes through its checks like a click.
    void PressScripted(int result) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    bool m_bOption = true;
    bool m_bAddAnother = true;
    CString m_strName;
    CString m_strValue;
    bool m_bDisabled = false;
    bool m_bSelected = false;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pValue = nullptr;
    QCheckBox* m_pDisabled = nullptr;
    QCheckBox* m_pSelected = nullptr;
    QPushButton* m_pAddAnother = nullptr;
};
