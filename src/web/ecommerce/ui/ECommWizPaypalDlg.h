/*
 * Declares the PayPal settings page of the wizard. Its public members are both the starting values
 * of the controls and, after a successful finish, the result.
 */
#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class ECommConfigWizard;

// The PayPal account: address, the cart's handling charge, the sandbox and
// where the basket shows.
class ECommWizPaypalDlg : public CPropertyPage
{
    Q_OBJECT

public:
    // The control ids also serve as object names, written as decimal text, so a control can be
    // found by its number.
    enum : UINT
    {
        IDD = 20083,
        IDC_ADDRESS = 24741,
        IDC_CHARGE = 24743,
        IDC_SAME_WINDOW = 24757,
        IDC_NEW_WINDOW = 24737,
        IDC_SANDBOX = 24745,
        IDC_FIND_OUT_MORE = 24742,
        IDS_ENTER_ADDRESS = 2245,
        IDS_CHARGE_NOT_A_NUMBER = 2248,
        IDS_DEVELOPER_ADDRESS = 2194,
    };

    explicit ECommWizPaypalDlg(ECommConfigWizard& wizard);

    // Fill these before the page is initialised; the controls take them over once, in
    // OnInitDialog.
    CString m_strAddress;
    double m_dCharge = 0.0;
    bool m_bSandbox = false;
    // A separate window is the default here, unlike on the Mal's page, which starts with the same
    // window.
    bool m_bNamedWindow = true;

    // Null until OnInitDialog has built the controls.
    QComboBox* GetAddressBox() const { return m_pAddress; }
    QLineEdit* GetChargeEdit() const { return m_pCharge; }
    QCheckBox* GetSandboxBox() const { return m_pSandbox; }
    QRadioButton* GetNewWindowButton() const { return m_pNewWindow; }
    QRadioButton* GetSameWindowButton() const { return m_pSameWindow; }

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    // Returns FALSE to refuse the finish, with the members unchanged; needs the controls from
    // OnInitDialog.
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    ECommConfigWizard& m_Wizard;
    QComboBox* m_pAddress = nullptr;
    QLineEdit* m_pCharge = nullptr;
    QRadioButton* m_pSameWindow = nullptr;
    QRadioButton* m_pNewWindow = nullptr;
    QCheckBox* m_pSandbox = nullptr;
};
