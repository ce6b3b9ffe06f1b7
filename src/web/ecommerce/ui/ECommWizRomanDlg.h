/*
 * Declares the wizard page that gathers the RomanCart settings. The public data members hold the
 * settings as plain values, while the private pointers refer to the controls that show them. The
 * getters hand out those controls and return null as long as the page has not created them.
 */
#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

// The RomanCart store: its id, the currency shown, where the basket shows
// and whether the cart uses Advanced Tax.
class ECommWizRomanDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        // ECommWizStartDlg::OnWizardNext returns this number to open the page, so the two must
        // keep using the same constant.
        IDD = 20084,
        IDC_STORE_ID = 24756,
        IDC_CURRENCY = 24753,
        IDC_SAME_WINDOW = 24757,
        IDC_NEW_WINDOW = 24737,
        IDC_ADVANCED_TAX = 26458,
        IDS_CURRENCIES = 2204,
        IDS_ENTER_STORE_ID = 2246,
    };

    ECommWizRomanDlg();

    int m_nStoreId = 0;
    CString m_strCurrency;
    bool m_bNamedWindow = false;
    bool m_bAdvancedTax = false;

    QComboBox* GetStoreIdBox() const { return m_pStoreId; }
    QComboBox* GetCurrencyBox() const { return m_pCurrency; }
    QRadioButton* GetNewWindowButton() const { return m_pNewWindow; }
    QRadioButton* GetSameWindowButton() const { return m_pSameWindow; }
    QCheckBox* GetAdvancedTaxBox() const { return m_pAdvancedTax; }

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    QComboBox* m_pStoreId = nullptr;
    QComboBox* m_pCurrency = nullptr;
    QRadioButton* m_pSameWindow = nullptr;
    QRadioButton* m_pNewWindow = nullptr;
    QCheckBox* m_pAdvancedTax = nullptr;
};
