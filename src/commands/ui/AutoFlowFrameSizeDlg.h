#pragma once

#include "commands/text/AutoFlowPrompts.h"
#include "platform/ui/services/VCResourceDialog.h"

class QRadioButton;

// "Select Autoflow Frame Size": whether the frames a flow adds copy the
// last frame's size or fill the page margins.
class AutoFlowFrameSizeDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20014,
        IDC_EXPLANATION = 24122,
        IDC_SAME_SIZE = 24120,
        IDC_PAGE_SIZE = 24121,
    };

    explicit AutoFlowFrameSizeDlg(QWidget* parent = nullptr);

    // 0 the last frame's size, 1 the page's; exchanged with the radio buttons.
    int m_nChoice = 0;
    // 24120 plus the choice, 0 when cancelled.
    int GetResult() const { return m_nResult; }

    QRadioButton* GetChoiceButton(int choice) const { return m_pChoices[choice]; }

protected:
    // Reads the buttons into the choice (save) or sets them from it.
    virtual void DoDataExchange(bool save);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    QRadioButton* m_pChoices[2];
    int m_nResult = 0;
};

// The question through the dialog service, as the flow commands ask it.
class AutoFlowFrameSizePrompt : public IAutoFlowPrompts
{
public:
    int AskFrameSize() override;
};
