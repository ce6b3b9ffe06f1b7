#pragma once

#include "platform/ui/CPropertyPage.h"

class QRadioButton;
class WebFormWizard;

// "How do you want to create this form?": design it in the wizard, adapt a
// standard form, or a blank form.
class WebFormWizStart : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20742,
        IDC_WIZARD = 27533,
        IDC_STANDARD = 27524,
        IDC_BLANK = 27450,
        HelpId = 301,
    };
    enum Choice
    {
        ChooseWizard = 0,
        ChooseStandard = 1,
        ChooseBlank = 2
    };

    explicit WebFormWizStart(WebFormWizard& wizard);

    int GetChoice() const { return m_nChoice; }
    void SetChoice(int choice);
    QRadioButton* GetChoiceButton(int choice) const { return m_pChoices[choice]; }

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;
    void OnHelp() override;

protected:
    BOOL OnInitDialog() override;

private:
    void UpdateWizardButtons();

    WebFormWizard& m_Wizard;
    int m_nChoice = ChooseWizard;
    QRadioButton* m_pChoices[3] = {};
};
