/*
 * Declares the page with its dialog and message ids and gives access to its controls. The base
 * class calls the private Check override on Next and Finish.
 */
#pragma once

#include "web/ecommerce/ui/paypal/PaypalButtonWizPage.h"

class QCheckBox;
class QLineEdit;
class PaypalButtonWizard;

// The default quantity, the quantity box on the page, and the handling and
// shipping charges.
class PaypalButtonWizQuantity : public PaypalButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        // The two message ids are used by Check, one for a bad quantity and one shared by the
        // three charges.
        IDD = 20351,
        IDS_ENTER_QUANTITY = 7627,
        IDS_ENTER_CHARGE = 7638,
    };

    explicit PaypalButtonWizQuantity(PaypalButtonWizard& wizard);

    // These return null until OnInitDialog has run.
    QLineEdit* GetQuantityEdit() const { return m_pQuantity; }
    QCheckBox* GetEditBoxBox() const { return m_pEditBox; }
    QCheckBox* GetChangeAtCheckoutBox() const { return m_pChangeAtCheckout; }
    QLineEdit* GetHandlingEdit() const { return m_pHandling; }
    QLineEdit* GetShippingEdit() const { return m_pShipping; }
    QLineEdit* GetShipping2Edit() const { return m_pShipping2; }

protected:
    BOOL OnInitDialog() override;

private:
    bool Check() override;

    // The page is the Qt parent of these controls and deletes them with itself.
    QLineEdit* m_pQuantity = nullptr;
    QCheckBox* m_pEditBox = nullptr;
    QCheckBox* m_pChangeAtCheckout = nullptr;
    QLineEdit* m_pHandling = nullptr;
    QLineEdit* m_pShipping = nullptr;
    QLineEdit* m_pShipping2 = nullptr;
};
