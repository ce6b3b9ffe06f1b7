#pragma once

#include "platform/mfc/CString.h"
#include "web/ecommerce/ui/ECommOptionMultipleDlg.h"
#include "web/ecommerce/ui/paypal/PaypalOptionDlgBase.h"

class QCheckBox;

// PayPal's "Multiple Option": the shared dialog with the option's name and
// "Option changes price", which gives every choice an amount (":amount"
// after its value) and edits the choices with the dialog that takes one.
class PaypalOptionMultipleDlg : public PaypalOptionDlgBase<ECommOptionMultipleDlg>
{
public:
    enum : UINT
    {
        IDS_REMOVE_PRICES = 7639,
    };

    // The default amount goes onto each choice when prices are switched
    // on; a database record has no radio buttons.
    PaypalOptionMultipleDlg(ECommOptionInfo& option, const CString& defaultAmount, bool databaseRecord,
                            QWidget* parent = nullptr);

    QCheckBox* GetChangesPriceBox() const { return m_pChangesPrice; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnChangesPrice();
    void UseItemDialog();

    ECommOptionInfo& m_Option;
    CString m_strDefaultAmount;
    bool m_bDatabaseRecord;
    QCheckBox* m_pChangesPrice = nullptr;
};
