/*
 * Gives the shared PayPal option dialog its fixed-option form and title.
 */
#include "web/ecommerce/ui/PaypalOptionFixedDlg.h"

PaypalOptionFixedDlg::PaypalOptionFixedDlg(ECommOptionInfo& option, QWidget* parent)
    : PaypalOptionDlgBase<ECommOptionFixedDlg>(option, parent)
{
    setWindowTitle(QStringLiteral("Fixed Option"));
}
