/*
 * Declares a dialog that works directly on the caller's option: the controls are created when the
 * dialog is initialised, and the option changes only on OK.
 */
#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class ECommOptionInfo;
class QCheckBox;
class QComboBox;
class QLabel;

// "Fixed Option": a value sent with every order, shown on the form with
// its prompt or hidden.
class ECommOptionFixedDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20080,
        IDC_PROMPT_LABEL = 24749,
        IDC_PROMPT = 24748,
        IDC_VALUE_LABEL = 24706,
        IDC_VALUE = 24705,
        IDC_SHOW = 24759,
    };

    ECommOptionFixedDlg(ECommOptionInfo& option, QWidget* parent = nullptr);

    QComboBox* GetPromptBox() const { return m_pPrompt; }
    QComboBox* GetValueBox() const { return m_pValue; }
    QCheckBox* GetShowBox() const { return m_pShow; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void UpdatePrompt();

    // A reference, not a copy, so the option must outlive the dialog.
    ECommOptionInfo& m_Option;
    // This and the other control pointers are null until OnInitDialog has run, so the getters give
    // null before that.
    QLabel* m_pPromptLabel = nullptr;
    QComboBox* m_pPrompt = nullptr;
    QComboBox* m_pValue = nullptr;
    QCheckBox* m_pShow = nullptr;
};
