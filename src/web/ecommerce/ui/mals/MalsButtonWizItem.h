#pragma once

#include "web/ecommerce/ui/mals/MalsButtonWizPage.h"

class QCheckBox;
class QComboBox;
class QLabel;

// "Item Details" of the current product: whether it is in use, its name,
// stock code, price, shipping units and tax rate, and on the first item
// the cart currency and the symbol the form shows prices with.
class MalsButtonWizItem : public MalsButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20247,
        IDS_ENTER_NAME = 7728,
        IDS_ENTER_PRICE = 2256,
        IDS_ENTER_NUMBER = 6758,
    };

    explicit MalsButtonWizItem(MalsButtonWizard& wizard);

    QCheckBox* GetAdditionalBox() const { return m_pAdditional; }
    QComboBox* GetNameBox() const { return m_pName; }
    QComboBox* GetStockCodeBox() const { return m_pStockCode; }
    QComboBox* GetPriceBox() const { return m_pPrice; }
    QComboBox* GetCurrencyCodeBox() const { return m_pCurrencyCode; }
    QComboBox* GetCurrencySymbolBox() const { return m_pCurrencySymbol; }
    QComboBox* GetShippingUnitsBox() const { return m_pShippingUnits; }
    QComboBox* GetTaxRateBox() const { return m_pTaxRate; }

    // The registry's currency code and symbol ("$" when absent).
    static void ReadCurrency(CString& code, CString& symbol);
    // The code list's text as a whole number, else empty; both stored.
    static CString StoreCurrency(QComboBox* code, QComboBox* symbol, CString& symbolText);

protected:
    BOOL OnInitDialog() override;

private:
    bool Check() override;
    UINT NextPage() override;
    UINT BackPage() override;
    UINT PeekNextPage() const override;
    UINT PeekBackPage() const override;
    void ShowItem() override;
    void Enable();
    bool IsInUseOnPage() const;

    QCheckBox* m_pAdditional = nullptr;
    QComboBox* m_pName = nullptr;
    QComboBox* m_pStockCode = nullptr;
    QComboBox* m_pPrice = nullptr;
    QComboBox* m_pCurrencyCode = nullptr;
    QComboBox* m_pCurrencySymbol = nullptr;
    QComboBox* m_pShippingUnits = nullptr;
    QComboBox* m_pTaxRate = nullptr;
    std::vector<QWidget*> m_ItemControls;
    std::vector<QWidget*> m_CodeControls;
    std::vector<QWidget*> m_SymbolControls;
};
