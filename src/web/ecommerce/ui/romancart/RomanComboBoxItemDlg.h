#pragma once

#include "web/forms/ui/WebFormComboBoxItemDlg.h"

class QComboBox;

// "Option": one choice of a RomanCart option list. What it adds to the
// price and the weight travels in braces after the value
// ("Large {2.50W0.5}"); a disabled choice is marked "{exclude}".
class RomanComboBoxItemDlg : public WebFormComboBoxItemDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_PRICE_CHANGE = 7722,
        IDS_WEIGHT_CHANGE = 7723,
    };

    explicit RomanComboBoxItemDlg(QWidget* parent = nullptr);

    // The stored value is unpacked into the value and its changes.
    void SetOption(bool addAnother, const CString& name, const CString& value, bool disabled,
                   bool selected) override;
    CString GetValue() const override;
    bool Validate() override;

    QComboBox* GetPriceBox() const { return m_pPrice; }
    QComboBox* GetWeightBox() const { return m_pWeight; }

protected:
    BOOL OnInitDialog() override;

private:
    CString m_strPrice;
    CString m_strWeight;
    QComboBox* m_pPrice = nullptr;
    QComboBox* m_pWeight = nullptr;
};
