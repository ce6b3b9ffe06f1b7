#pragma once

#include "web/ecommerce/ui/ECommOptionEditBoxDlg.h"
#include "web/ecommerce/ui/paypal/PaypalOptionDlgBase.h"

// PayPal's "Edit Box Option": the shared dialog with the option's name.
class PaypalOptionEditBoxDlg : public PaypalOptionDlgBase<ECommOptionEditBoxDlg>
{
public:
    explicit PaypalOptionEditBoxDlg(ECommOptionInfo& option, QWidget* parent = nullptr);
};
