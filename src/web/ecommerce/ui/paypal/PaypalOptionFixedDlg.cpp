/*
 * Sets the title; PaypalOptionDlgBase brings the name box and its checks.
 */
#include "web/ecommerce/ui/paypal/PaypalOptionFixedDlg.h"

PaypalOptionFixedDlg::PaypalOptionFixedDlg(ECommOptionInfo& option, QWidget* parent)
    : PaypalOptionDlgBase<ECommOptionFixedDlg>(option, parent)
{
    setWindowTitle(QStringLiteral("Fixed Option"));
}
