#pragma once

#include "platform/mfc/CString.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizPage.h"

class DrawObject;
class QPlainTextEdit;
class QPushButton;
class PaypalButtonWizard;

// Any code from PayPal's button generator, placed as an HTML fragment.
class PaypalButtonWizFragment : public PaypalButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20344,
        IDS_PASTE_CODE = 7634,
    };

    explicit PaypalButtonWizFragment(PaypalButtonWizard& wizard);

    QPlainTextEdit* GetCodeEdit() const { return m_pCode; }
    QPushButton* GetPasteButton() const { return m_pPaste; }
    const CString& GetCode() const { return m_strCode; }
    // Every line ending in a carriage return and line feed.
    static CString WindowsLineEnds(const CString& code);
    // A new fragment holding the code.
    DrawObject* Create() const;

    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    QPlainTextEdit* m_pCode = nullptr;
    QPushButton* m_pPaste = nullptr;
    CString m_strCode;
};
