#pragma once

#include "web/ecommerce/ui/ECommWizardText.h"
#include "web/forms/ui/WebFormComboBoxItemDlg.h"

class QComboBox;

// "Option": one choice of a PayPal option list, whose value carries the
// price it adds ("Large:2.50"); a value of its own may hold no colon.
class PaypalComboBoxItemDlg : public WebFormComboBoxItemDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20341,
        IDC_PRICE = 26058,
        IDS_NO_COLON = ECommWizardText::IDS_NO_COLON,
        IDS_ENTER_PRICE = ECommWizardText::IDS_ENTER_PRICE,
    };

    explicit PaypalComboBoxItemDlg(QWidget* parent = nullptr);

    // The stored value is split into the value and its price.
    void SetOption(bool addAnother, const CString& name, const CString& value, bool disabled,
                   bool selected) override;
    // "value:price".
    CString GetValue() const override;
    bool Validate() override;

    const CString& GetPrice() const { return m_strPrice; }
    QComboBox* GetPriceBox() const { return m_pPrice; }

protected:
    BOOL OnInitDialog() override;

private:
    CString m_strPrice;
    QComboBox* m_pPrice = nullptr;
};
