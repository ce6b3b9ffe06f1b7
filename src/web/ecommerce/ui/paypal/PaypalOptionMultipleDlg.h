#pragma once

#include "platform/mfc/CString.h"
#include "web/ecommerce/ui/ECommPricedMultipleDlg.h"
#include "web/ecommerce/ui/paypal/PaypalOptionDlgBase.h"

// PayPal's "Multiple Option": the shared dialog with the option's name and
// "Option changes price", which gives every choice an amount (":amount"
// after its value) and edits the choices with the dialog that takes one.
class PaypalOptionMultipleDlg : public PaypalOptionDlgBase<ECommPricedMultipleDlg>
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

protected:
    BOOL OnInitDialog() override;

private:
    bool m_bDatabaseRecord;
};
