/*
 * Sets up the priced multiple-choice dialog for PayPal, with its own label and message for prices,
 * and limits it for database records.
 */
#include "web/ecommerce/ui/paypal/PaypalOptionMultipleDlg.h"

#include <QRadioButton>

#include "model/links/ECommActionInfo.h"

PaypalOptionMultipleDlg::PaypalOptionMultipleDlg(ECommOptionInfo& option, const CString& defaultAmount,
                                                 bool databaseRecord, QWidget* parent)
    : PaypalOptionDlgBase<ECommPricedMultipleDlg>(option, static_cast<int>(ECommActionInfo::PayPal),
                                                  QStringLiteral("Option changes price"),
                                                  UINT(IDS_REMOVE_PRICES), defaultAmount, parent),
      m_bDatabaseRecord(databaseRecord)
{
}

BOOL PaypalOptionMultipleDlg::OnInitDialog()
{
    const BOOL answer = PaypalOptionDlgBase<ECommPricedMultipleDlg>::OnInitDialog();
    // Runs after the base's OnInitDialog(). The radio button is greyed here, not hidden.
    if (m_bDatabaseRecord)
        GetRadioButton()->setEnabled(false);
    return answer;
}
