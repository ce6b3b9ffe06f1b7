#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// Names a control the form wizard adds (with its label), a radio button's
// value and group, or only changes a label. Ends with IDOK, or with
// IDC_EDIT_CONTROL when the control is to be edited at once.
class WebFormWizNewControlDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20740,
        IDD_RADIO = 20741,
        IDC_NAME = 27488,
        IDC_LABEL = 27508,
        IDC_GROUP = 27473,
        IDC_EDIT_CONTROL = 27463,
        IDS_ENTER_NAME = 6783,
        IDS_BAD_NAME = 6280,
        IDS_BAD_GROUP = 6237,
    };

    // A new control with a proposed name.
    WebFormWizNewControlDlg(const CString& name, QWidget* parent);
    // A new radio button: the groups offered (not owned) and the proposed one.
    WebFormWizNewControlDlg(const std::vector<CString>* groups, const CString& group, QWidget* parent);
    // A label of a control whose name is shown only.
    WebFormWizNewControlDlg(const CString& name, const CString& label, QWidget* parent);

    const CString& GetName() const { return m_strName; }
    const CString& GetLabel() const { return m_strLabel; }
    const CString& GetGroup() const { return m_strGroup; }
    bool IsRadio() const { return m_bRadio; }

    QLineEdit* GetNameEdit() const { return m_pName; }
    QLineEdit* GetLabelEdit() const { return m_pLabel; }
    QComboBox* GetGroupCombo() const { return m_pGroup; }
    QPushButton* GetEditControlButton() const { return m_pEditControl; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Reads and checks the fields; false (with the message shown) when
    // one is refused.
    bool Validate();

    bool m_bRadio = false;
    bool m_bNameEditable = true;
    CString m_strName;
    CString m_strLabel;
    CString m_strGroup;
    const std::vector<CString>* m_pGroups = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pLabel = nullptr;
    QComboBox* m_pGroup = nullptr;
    QPushButton* m_pEditControl = nullptr;
};
