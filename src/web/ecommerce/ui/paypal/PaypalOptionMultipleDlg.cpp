#include "web/ecommerce/ui/paypal/PaypalOptionMultipleDlg.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "model/links/ECommActionInfo.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ui/ECommOptionListCtrl.h"

PaypalOptionMultipleDlg::PaypalOptionMultipleDlg(ECommOptionInfo& option, const CString& defaultAmount,
                                                 bool databaseRecord, QWidget* parent)
    : PaypalOptionDlgBase<ECommOptionMultipleDlg>(option, static_cast<int>(ECommActionInfo::PayPal), parent),
      m_Option(option), m_strDefaultAmount(defaultAmount), m_bDatabaseRecord(databaseRecord)
{
    setWindowTitle(QStringLiteral("Multiple Option"));
}

BOOL PaypalOptionMultipleDlg::OnInitDialog()
{
    const BOOL answer = PaypalOptionDlgBase<ECommOptionMultipleDlg>::OnInitDialog();
    m_pChangesPrice = new QCheckBox(QStringLiteral("Option changes price"), this);
    m_pChangesPrice->setChecked(m_Option.m_bPriceChange);
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(1, m_pChangesPrice);
    if (m_bDatabaseRecord)
        GetRadioButton()->setEnabled(false);
    connect(m_pChangesPrice, &QCheckBox::toggled, this, [this] { OnChangesPrice(); });
    UseItemDialog();
    return answer;
}

void PaypalOptionMultipleDlg::UseItemDialog()
{
    GetList()->SetProvider(m_pChangesPrice->isChecked() ? ECommActionInfo::PayPal
                                                        : ECommActionInfo::NotSpecified);
}

void PaypalOptionMultipleDlg::OnChangesPrice()
{
    WebFormComboItemArray items;
    GetList()->ApplyTo(items);
    if (m_pChangesPrice->isChecked()) {
        for (WebFormComboItem& item : items)
            item.m_strValue += CString(u":") + m_strDefaultAmount;
    } else if (!items.empty()) {
        if (MessageBoxService::Show(IDS_REMOVE_PRICES, MB_YESNO | MB_ICONWARNING, this) != IDYES) {
            const QSignalBlocker quiet(m_pChangesPrice);
            m_pChangesPrice->setChecked(true);
            UseItemDialog();
            return;
        }
        for (WebFormComboItem& item : items)
            if (const int colon = item.m_strValue.Find(u':'); colon >= 0)
                item.m_strValue = item.m_strValue.Left(colon);
    }
    GetList()->Fill(items);
    UseItemDialog();
}

void PaypalOptionMultipleDlg::OnOK()
{
    PaypalOptionDlgBase<ECommOptionMultipleDlg>::OnOK();
    if (IsEnded())
        m_Option.m_bPriceChange = m_pChangesPrice->isChecked();
}
