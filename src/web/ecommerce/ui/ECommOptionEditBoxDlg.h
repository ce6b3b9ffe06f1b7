#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class ECommOptionInfo;
class QComboBox;

// "Edit Box Option": the prompt of an option the buyer types into.
class ECommOptionEditBoxDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20079,
        IDC_PROMPT_LABEL = 24749,
        IDC_PROMPT = 24748,
    };

    ECommOptionEditBoxDlg(ECommOptionInfo& option, QWidget* parent = nullptr);

    QComboBox* GetPromptBox() const { return m_pPrompt; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    ECommOptionInfo& m_Option;
    QComboBox* m_pPrompt = nullptr;
};
