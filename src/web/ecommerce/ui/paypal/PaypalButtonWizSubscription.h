/*
 * Declares the wizard page for the terms of a subscription, with its controls held as plain
 * pointers that start out null. The two trials and the regular cycle share one struct of boxes, so
 * ReadPeriod can serve any of the three and put its result in the period the caller passes. The
 * getters give outside code the controls themselves, while enabling, reading and checking stay
 * private to the page.
 */
#pragma once

#include "web/ecommerce/paypal/PaypalSubscriptionFields.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class PaypalButtonWizard;

// A subscription's name, reference, currency and tax, up to two trial
// periods and the regular billing cycle.
class PaypalButtonWizSubscription : public PaypalButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        // Equal to PaypalButtonWizard::SubscriptionPage, the number by which the wizard's page
        // sequences name this page. The two must change together.
        IDD = 20353,
        IDS_ENTER_TAX = 7625,
        IDS_ENTER_PRICE = 7630,
        IDS_ENTER_PERIOD = 7631,
        IDS_ENTER_LENGTH = 7632,
    };

    // The controls of a trial or of the regular cycle.
    struct PeriodBoxes
    {
        QCheckBox* on = nullptr;
        QComboBox* amount = nullptr;
        QComboBox* length = nullptr;
        QComboBox* unit = nullptr;
    };

    // The wizard passes itself here from its own constructor and owns the page through a
    // unique_ptr, so the reference stays valid for the page's whole life.
    explicit PaypalButtonWizSubscription(PaypalButtonWizard& wizard);

    QCheckBox* GetCustomerNamesBox() const { return m_pCustomerNames; }
    QComboBox* GetNameBox() const { return m_pName; }
    QComboBox* GetReferenceBox() const { return m_pReference; }
    QComboBox* GetCurrencyBox() const { return m_pCurrency; }
    QCheckBox* GetOverrideTaxBox() const { return m_pOverrideTax; }
    QComboBox* GetTaxBox() const { return m_pTax; }
    // The struct comes back as a const reference: a caller can't swap the pointers in it, but can
    // still change the controls they point to.
    const PeriodBoxes& GetFirstTrial() const { return m_First; }
    const PeriodBoxes& GetSecondTrial() const { return m_Second; }
    const PeriodBoxes& GetRegular() const { return m_Regular; }
    QCheckBox* GetStopAfterBox() const { return m_pStopAfter; }
    QComboBox* GetPaymentsBox() const { return m_pPayments; }
    QCheckBox* GetReattemptBox() const { return m_pReattempt; }

protected:
    BOOL OnInitDialog() override;

private:
    void EnableBoxes();
    bool ReadPeriod(const PeriodBoxes& boxes, const char16_t* history,
                    PaypalSubscriptionFields::Period& period, bool withLength);
    bool Check() override;

    QCheckBox* m_pCustomerNames = nullptr;
    QComboBox* m_pName = nullptr;
    QComboBox* m_pReference = nullptr;
    QComboBox* m_pCurrency = nullptr;
    QCheckBox* m_pOverrideTax = nullptr;
    QComboBox* m_pTax = nullptr;
    QLabel* m_pTaxHint = nullptr;
    PeriodBoxes m_First;
    PeriodBoxes m_Second;
    PeriodBoxes m_Regular;
    QCheckBox* m_pStopAfter = nullptr;
    QComboBox* m_pPayments = nullptr;
    QLabel* m_pTimes = nullptr;
    QCheckBox* m_pReattempt = nullptr;
};
