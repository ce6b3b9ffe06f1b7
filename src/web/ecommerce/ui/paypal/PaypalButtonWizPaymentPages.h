/*
 * Declares the page with its dialog and string ids and gives read access to its controls. The base
 * class drives it: Next and Finish call the private Check override.
 */
#pragma once

#include "web/ecommerce/ui/paypal/PaypalButtonWizPage.h"

class QComboBox;
class QPushButton;
class PaypalButtonWizard;

// How PayPal's own pages look and where the customer goes afterwards, and
// the advanced settings.
class PaypalButtonWizPaymentPages : public PaypalButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20350,
        IDS_DEFAULT_COUNTRY = 7654,
    };

    explicit PaypalButtonWizPaymentPages(PaypalButtonWizard& wizard);

    // These return null until OnInitDialog has built the controls.
    QComboBox* GetPageStyleBox() const { return m_pPageStyle; }
    QComboBox* GetContinueBox() const { return m_pContinue; }
    QComboBox* GetCountryBox() const { return m_pCountry; }
    QComboBox* GetSuccessBox() const { return m_pSuccess; }
    QComboBox* GetCancelBox() const { return m_pCancel; }
    QPushButton* GetEditButton() const { return m_pEdit; }

protected:
    BOOL OnInitDialog() override;

private:
    void OnEdit();
    void UpdateTip();
    bool Check() override;

    // Each control is created with the page as its Qt parent, which deletes it, so the page must
    // not delete them itself.
    QComboBox* m_pPageStyle = nullptr;
    QComboBox* m_pContinue = nullptr;
    QComboBox* m_pCountry = nullptr;
    QComboBox* m_pSuccess = nullptr;
    QComboBox* m_pCancel = nullptr;
    QPushButton* m_pEdit = nullptr;
};
