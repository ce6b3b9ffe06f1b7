/*
 * Sets the title; the name box and its checks come from PaypalOptionDlgBase.
 */
#include "web/ecommerce/ui/paypal/PaypalOptionEditBoxDlg.h"

PaypalOptionEditBoxDlg::PaypalOptionEditBoxDlg(ECommOptionInfo& option, QWidget* parent)
    : PaypalOptionDlgBase<ECommOptionEditBoxDlg>(option, parent)
{
    setWindowTitle(QStringLiteral("Edit Box Option"));
}
