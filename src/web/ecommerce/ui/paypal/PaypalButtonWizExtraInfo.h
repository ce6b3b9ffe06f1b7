/*
 * Declares the page for the address and question settings, whose private Check override commits
 * both together or neither.
 */
#pragma once

#include "web/ecommerce/ui/paypal/PaypalButtonWizPage.h"

class QComboBox;
class QLabel;
class PaypalButtonWizard;

// Whether PayPal asks the customer for an address, and an extra question.
class PaypalButtonWizExtraInfo : public PaypalButtonWizPage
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

protected:
    BOOL OnInitDialog() override;

private:
    bool Check() override;

    // The three controls are null until OnInitDialog creates them with the page as Qt parent,
    // which then deletes them.
    QComboBox* m_pAddress = nullptr;
    QLabel* m_pQuestionPrompt = nullptr;
    QComboBox* m_pQuestion = nullptr;
};
