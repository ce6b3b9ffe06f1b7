/*
 * Declares the PayPal-only start page, which has a sign-up button and leads straight to the PayPal
 * settings.
 */
#pragma once

#include "platform/ui/CPropertyPage.h"

class QAbstractButton;

// The first page where the installation offers PayPal alone.
class ECommWizIntlStartDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20076,
        IDC_SIGNUP = 24746,
    };

    ECommWizIntlStartDlg();

    // Null until OnInitDialog has built the page.
    QAbstractButton* GetSignUpButton() const { return m_pSignUp; }

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

protected:
    BOOL OnInitDialog() override;

private:
    QAbstractButton* m_pSignUp = nullptr;
};
