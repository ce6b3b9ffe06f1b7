#pragma once

#include <memory>

#include "platform/ui/services/VCResourceDialog.h"

class CFormAction;
class CmdTransaction;
class FormActionDlg;
class FormObject;
class QComboBox;
class QLabel;
class QVBoxLayout;

// Edits one action of a form field: its event, its kind and, in the kind's
// own settings shown below, what it does. It works on the action in the
// caller's slot, which it replaces when the kind changes: on OK the slot
// holds the action to add or put in place, on Cancel it is emptied (the
// caller passes a copy, or nothing for a new action).
class FormActionEditDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20099,
        IDC_KIND = 24016,
        IDC_PLACEHOLDER = 24019,
        IDC_EVENT = 24884,
        IDC_FIELD_NAME = 25647,
    };
    static constexpr int kKindCount = 10;

    FormActionEditDlg(CmdTransaction* transaction, FormObject* field, CFormAction** action,
                      QWidget* parent = nullptr);
    ~FormActionEditDlg() override;

    FormActionDlg* GetKindDialog() const { return m_pKindDialog.get(); }
    // Off once the user presses Cancel: a script name is then not checked.
    bool IsScriptNameCheckOn() const { return m_bScriptNameCheck; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The action and the settings shown follow the kind chosen.
    void SwitchKind();

    CmdTransaction* m_pTransaction;
    FormObject* m_pField;
    CFormAction** m_ppAction;
    std::unique_ptr<FormActionDlg> m_pKindDialog;
    QComboBox* m_pKind = nullptr;
    QComboBox* m_pEvent = nullptr;
    QLabel* m_pFieldName = nullptr;
    QWidget* m_pPlaceholder = nullptr;
    QVBoxLayout* m_pPlaceholderLayout = nullptr;
    bool m_bScriptNameCheck = true;
};
