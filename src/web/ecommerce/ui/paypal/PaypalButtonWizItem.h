/*
 * Declares the item page together with static currency helpers that need no page instance, which
 * lets the database merge page share the same saved index and list of names.
 */
#pragma once

#include "web/ecommerce/ui/paypal/PaypalButtonWizPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class PaypalButtonWizard;

// The one item a PayPal button sells: name, id, currency, price, tax and
// weight.
class PaypalButtonWizItem : public PaypalButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20345,
        IDS_ENTER_PRICE = 2256,
        IDS_ENTER_TAX = 7625,
        IDS_ENTER_WEIGHT = 7626,
        // The four control ids become Qt object names in decimal form, so the name box is called
        // "26220" and can be looked up by that text.
        IDC_NAME = 26220,
        IDC_ID = 26221,
        IDC_CURRENCY = 26222,
        IDC_PRICE = 26223,
    };

    explicit PaypalButtonWizItem(PaypalButtonWizard& wizard);

    QCheckBox* GetCustomerNamesBox() const { return m_pCustomerNames; }
    QCheckBox* GetCustomerAmountBox() const { return m_pCustomerAmount; }
    QCheckBox* GetOverrideTaxBox() const { return m_pOverrideTax; }
    QComboBox* GetNameBox() const { return m_pName; }
    QComboBox* GetIdBox() const { return m_pId; }
    QComboBox* GetCurrencyBox() const { return m_pCurrency; }
    QComboBox* GetPriceBox() const { return m_pPrice; }
    QComboBox* GetTaxBox() const { return m_pTax; }
    QComboBox* GetWeightBox() const { return m_pWeight; }
    QComboBox* GetUnitBox() const { return m_pUnit; }

    // The registry's currency index, 0 outside the table.
    static int ReadCurrencyIndex();
    // Stores the index as given; the range is enforced when ReadCurrencyIndex reads it back.
    static void WriteCurrencyIndex(int index);
    // The names the currency boxes show, in the table's order.
    static void FillCurrencies(QComboBox* box);

protected:
    BOOL OnInitDialog() override;

private:
    // Needs all the check boxes and their dependent boxes to exist, so OnInitDialog calls it last.
    void EnableBoxes();
    // Returns false at the first invalid field, with the wizard's item still unchanged.
    bool Check() override;

    // The control pointers are null until OnInitDialog runs, and so are the results of the getters
    // above.
    QCheckBox* m_pCustomerNames = nullptr;
    QCheckBox* m_pCustomerAmount = nullptr;
    QCheckBox* m_pOverrideTax = nullptr;
    QLabel* m_pTaxHint = nullptr;
    QComboBox* m_pName = nullptr;
    QComboBox* m_pId = nullptr;
    QComboBox* m_pCurrency = nullptr;
    QComboBox* m_pPrice = nullptr;
    QComboBox* m_pTax = nullptr;
    QComboBox* m_pWeight = nullptr;
    QComboBox* m_pUnit = nullptr;
};
