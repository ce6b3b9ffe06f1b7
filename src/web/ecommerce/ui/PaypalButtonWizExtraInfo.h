/*
 * Declares the wizard page with the address choice and the question for the customer. Both are
 * boxes that stay null until the page creates its controls.
 */
#pragma once

#include "platform/ui/CPropertyPage.h"

class QComboBox;
class QLabel;
class PaypalButtonWizard;

// Whether PayPal asks the customer for an address, and an extra question.
class PaypalButtonWizExtraInfo : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20343,
    };

    explicit PaypalButtonWizExtraInfo(PaypalButtonWizard& wizard);

    QComboBox* GetAddressBox() const { return m_pAddress; }
    QComboBox* GetQuestionBox() const { return m_pQuestion; }

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    bool Check();

    // Not owned; the wizard must live at least as long as this page.
    PaypalButtonWizard& m_Wizard;
    QComboBox* m_pAddress = nullptr;
    QLabel* m_pQuestionPrompt = nullptr;
    QComboBox* m_pQuestion = nullptr;
};
