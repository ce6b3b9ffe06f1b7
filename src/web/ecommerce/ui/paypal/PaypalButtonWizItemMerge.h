#pragma once

#include "web/ecommerce/ui/ECommButtonWizItemMerge.h"

class PaypalButtonWizard;
class QComboBox;

// The PayPal wizard's item details page for repeating forms: the product
// database and the currency its prices are in.
class PaypalButtonWizItemMerge : public ECommButtonWizItemMerge
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20346,
        IDC_CURRENCY = 26031,
    };

    explicit PaypalButtonWizItemMerge(PaypalButtonWizard& wizard);

    int GetCurrency() const { return m_nCurrency; }
    QComboBox* GetCurrencyBox() const { return m_pCurrency; }
    // The form's database, and its currency (the first one when the code
    // is not in the table).
    void LoadFromPaypalMergeForm(ECommMergeForm& form);

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    bool Check();

    PaypalButtonWizard& m_Wizard;
    int m_nCurrency;
    QComboBox* m_pCurrency = nullptr;
};
