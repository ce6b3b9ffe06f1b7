/*
 * Declares a wizard page that holds no item data of its own: its members are the controls, and the
 * values live in the wizard's current item and basket settings. ShowItem() fills the controls and
 * Check() reads them back. The two static basket methods need no page, so other pages can share
 * the same registry settings.
 */
#pragma once

#include "web/ecommerce/ui/romancart/RomanButtonWizPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

// "Item Details" of the current item: whether it is in use, how it is
// added to the basket, its code, name, price and tax, and on item 0 the
// basket settings.
class RomanButtonWizItem : public RomanButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20420,
        // Messages that Check() shows at the price box and the code box.
        IDS_ENTER_PRICE = 2256,
        IDS_IDENTIFY_ITEM = 7718,
        // The controls a script finds the page's boxes by.
        IDC_ADDITIONAL = 29871,
        IDC_CODE = 29872,
        IDC_NAME = 29873,
        IDC_PRICE = 29874,
    };

    explicit RomanButtonWizItem(RomanButtonWizard& wizard);

    // The controls are made in OnInitDialog(); until then these return null.
    QCheckBox* GetAdditionalBox() const { return m_pAdditional; }
    QRadioButton* GetAlwaysButton() const { return m_pAlways; }
    QRadioButton* GetIfSelectedButton() const { return m_pIfSelected; }
    QCheckBox* GetInitiallySelectedBox() const { return m_pInitiallySelected; }
    QComboBox* GetCodeBox() const { return m_pCode; }
    QComboBox* GetNameBox() const { return m_pName; }
    QComboBox* GetPriceBox() const { return m_pPrice; }
    QComboBox* GetTaxRateBox() const { return m_pTaxRate; }
    QComboBox* GetTaxBandBox() const { return m_pTaxBand; }
    QCheckBox* GetDisplayBasketBox() const { return m_pDisplayBasket; }
    QCheckBox* GetClearBasketBox() const { return m_pClearBasket; }

    // The registry's basket settings.
    static void ReadBasket(bool& clear, bool& display);
    // Does nothing when there is no user registry.
    static void WriteBasket(bool clear, bool display);

protected:
    BOOL OnInitDialog() override;

private:
    bool Check() override;
    // These two may change the wizard's current item; the Peek methods below leave it alone.
    UINT NextPage() override;
    UINT BackPage() override;
    UINT PeekNextPage() const override;
    UINT PeekBackPage() const override;
    void ShowItem() override;
    // Shows, hides and greys the controls for the current item; needs all of them to exist.
    void Enable();
    bool IsInUseOnPage() const;

    QCheckBox* m_pAdditional = nullptr;
    QRadioButton* m_pAlways = nullptr;
    QRadioButton* m_pIfSelected = nullptr;
    QCheckBox* m_pInitiallySelected = nullptr;
    QLabel* m_pCodeLabel = nullptr;
    QComboBox* m_pCode = nullptr;
    QLabel* m_pCodeNote = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QComboBox* m_pName = nullptr;
    QLabel* m_pPriceLabel = nullptr;
    QComboBox* m_pPrice = nullptr;
    // The rate and band groups share the page, but only one of them is visible at a time.
    QLabel* m_pTaxRateLabel = nullptr;
    QComboBox* m_pTaxRate = nullptr;
    QLabel* m_pTaxRateNote = nullptr;
    QLabel* m_pTaxBandLabel = nullptr;
    QComboBox* m_pTaxBand = nullptr;
    QLabel* m_pTaxBandNote = nullptr;
    QLabel* m_pBasketLabel = nullptr;
    QCheckBox* m_pDisplayBasket = nullptr;
    QCheckBox* m_pClearBasket = nullptr;
};
