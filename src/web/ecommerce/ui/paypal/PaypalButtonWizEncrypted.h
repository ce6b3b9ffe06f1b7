/*
 * Declares a wizard page that ends the wizard itself: Finish reads the pasted code, and Back
 * returns to the start page.
 */
#pragma once

#include "web/ecommerce/ui/paypal/PaypalButtonWizPage.h"

class QPlainTextEdit;
class QPushButton;
class PaypalButtonWizard;

// The code of an encrypted button pasted from PayPal's button generator.
class PaypalButtonWizEncrypted : public PaypalButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20342,
        IDS_UNREADABLE = 7633,
    };

    explicit PaypalButtonWizEncrypted(PaypalButtonWizard& wizard);

    QPlainTextEdit* GetCodeEdit() const { return m_pCode; }
    QPushButton* GetPasteButton() const { return m_pPaste; }

    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    // Null until OnInitDialog has built the controls; OnWizardFinish reads through it directly, so
    // it must run later.
    QPlainTextEdit* m_pCode = nullptr;
    QPushButton* m_pPaste = nullptr;
};
