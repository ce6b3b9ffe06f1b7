/*
 * Declares the page that takes an encrypted button's code. It works on the fields of the wizard it
 * is given.
 */
#pragma once

#include "platform/ui/CPropertyPage.h"

class QPlainTextEdit;
class QPushButton;
class PaypalButtonWizard;

// The code of an encrypted button pasted from PayPal's button generator.
class PaypalButtonWizEncrypted : public CPropertyPage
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

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    // Held by reference and not owned, so the wizard has to outlive the page.
    PaypalButtonWizard& m_Wizard;
    QPlainTextEdit* m_pCode = nullptr;
    QPushButton* m_pPaste = nullptr;
};
