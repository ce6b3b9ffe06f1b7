#pragma once

#include <array>

#include "platform/mfc/CString.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class PaypalButtonWizard;

// The account that receives the payment and the button kind. A repeating
// kind (11 to 15), which has no button here, is kept as it was given with
// no button ticked.
class PaypalButtonWizStart : public PaypalButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20352,
        IDS_LINK_TITLE = 7636,
        IDS_OBJECT_TITLE = 7637,
        IDS_ENTER_ACCOUNT = 7624,
        // The controls, as the window names them; the radio buttons follow
        // kRadioKinds from the first.
        IDC_FIRST_KIND = 26200,
        IDC_ACCOUNT = 26215,
        IDC_SITE_DEFAULT = 26216,
    };
    // The radio buttons in the order the kind handler reads them.
    static constexpr std::array<int, 11> kRadioKinds{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16};

    PaypalButtonWizStart(PaypalButtonWizard& wizard, bool repeating);

    const CString& GetTitle() const { return m_strTitle; }
    QComboBox* GetAccountBox() const { return m_pAccount; }
    QCheckBox* GetSiteDefaultBox() const { return m_pSiteDefault; }
    // The button of a kind from kRadioKinds, or null.
    QRadioButton* GetKindButton(int kind) const;

    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    void OnKind();
    void OnSiteDefault();
    void EnableAccount();
    bool Check() override;

    CString m_strTitle;
    QLabel* m_pPrompt = nullptr;
    QComboBox* m_pAccount = nullptr;
    QCheckBox* m_pSiteDefault = nullptr;
    std::array<QRadioButton*, kRadioKinds.size()> m_Radios{};
};
