#pragma once

#include "platform/ui/CPropertyPage.h"

class QAbstractButton;
class QRadioButton;

// The first page: PayPal, RomanCart or Mal's, each with its logo and a
// button that opens its sign-up address.
class ECommWizStartDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20085,
        IDC_PAYPAL = 24740,
        IDC_ROMAN = 24752,
        IDC_MALS = 24727,
        IDC_PAYPAL_LOGO = 24744,
        IDC_ROMAN_LOGO = 24754,
        IDC_MALS_LOGO = 24729,
        IDC_PAYPAL_SIGNUP = 24746,
        IDC_ROMAN_SIGNUP = 24755,
        IDC_MALS_SIGNUP = 24730,
        IDS_CHOOSE_PROVIDER = 2244,
    };

    ECommWizStartDlg();

    // 0 for none, else the provider number.
    int GetProvider() const { return m_nProvider; }
    void SetProvider(int provider);
    QRadioButton* GetProviderButton(int provider) const;
    QAbstractButton* GetLogoButton(int provider) const;
    QAbstractButton* GetSignUpButton(int provider) const;

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

protected:
    BOOL OnInitDialog() override;

private:
    void UpdateWizardButtons();
    void SignUp(int provider);

    int m_nProvider = 0;
    QRadioButton* m_pChoices[3] = {};
    QAbstractButton* m_pLogos[3] = {};
    QAbstractButton* m_pSignUps[3] = {};
};
