#pragma once

#include "web/ecommerce/ui/ECommWizardText.h"
#include "web/forms/ui/WebFormComboBoxItemDlg.h"

class QComboBox;

// "Option": one choice of a Mal's option that changes the price or the
// shipping units, which travel after the value ("Large:12.50:2"); a value
// of its own may hold no colon.
class MalsComboBoxItemDlg : public WebFormComboBoxItemDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20245,
        IDC_PRICE = 25507,
        IDC_UNITS = 25522,
        IDS_NO_COLON = ECommWizardText::IDS_NO_COLON,
        IDS_ENTER_PRICE = ECommWizardText::IDS_ENTER_PRICE,
        IDS_ENTER_NUMBER = 6758,
    };

    explicit MalsComboBoxItemDlg(QWidget* parent = nullptr);

    // The stored value is split into the value, its price and its units.
    void SetOption(bool addAnother, const CString& name, const CString& value, bool disabled,
                   bool selected) override;
    // "value:price", then ":units" when there are units.
    CString GetValue() const override;
    bool Validate() override;

    const CString& GetPrice() const { return m_strPrice; }
    const CString& GetUnits() const { return m_strUnits; }
    QComboBox* GetPriceBox() const { return m_pPrice; }
    QComboBox* GetUnitsBox() const { return m_pUnits; }

protected:
    BOOL OnInitDialog() override;

private:
    CString m_strPrice;
    CString m_strUnits;
    QComboBox* m_pPrice = nullptr;
    QComboBox* m_pUnits = nullptr;
};
