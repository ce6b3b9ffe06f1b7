#pragma once

#include "web/ecommerce/ui/ECommOptionFixedDlg.h"
#include "web/ecommerce/ui/paypal/PaypalOptionDlgBase.h"

// PayPal's "Fixed Option": the shared dialog with the option's name.
class PaypalOptionFixedDlg : public PaypalOptionDlgBase<ECommOptionFixedDlg>
{
public:
    explicit PaypalOptionFixedDlg(ECommOptionInfo& option, QWidget* parent = nullptr);
};
