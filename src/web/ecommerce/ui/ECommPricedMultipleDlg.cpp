/*
 * Adds the "changes the price" check box to the multiple-option dialog and keeps the list of
 * choices in step with it. Each toggle copies the list's items out, adds or cuts the price in
 * their values, fills the list again and then switches its item dialog. The option's price flag is
 * written only once OK has ended the dialog.
 */
#include "web/ecommerce/ui/ECommPricedMultipleDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QSignalBlocker>

#include "model/links/ECommActionInfo.h"
#include "model/links/ECommOptionInfo.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ui/ECommOptionListCtrl.h"

// The base class keeps its option and provider private, so this class holds its own; both refer to
// the same option.
ECommPricedMultipleDlg::ECommPricedMultipleDlg(ECommOptionInfo& option, int provider,
                                               const QString& checkText, UINT removeMessage,
                                               const CString& defaultPrice, QWidget* parent)
    : ECommOptionMultipleDlg(option, provider, parent), m_Option(option), m_nProvider(provider),
      m_strCheckText(checkText), m_nRemoveMessage(removeMessage), m_strDefaultPrice(defaultPrice)
{
    setWindowTitle(QStringLiteral("Multiple Option"));
}

BOOL ECommPricedMultipleDlg::OnInitDialog()
{
    // Must come first: the layout and the list used below are expected from the base class.
    const BOOL answer = ECommOptionMultipleDlg::OnInitDialog();
    m_pChangesPrice = new QCheckBox(m_strCheckText, this);
    m_pChangesPrice->setChecked(m_Option.m_bPriceChange);
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(0, m_pChangesPrice);
    // Connected after the box has its first state; otherwise opening an option that already
    // changes the price would append the price to its values again.
    connect(m_pChangesPrice, &QCheckBox::toggled, this, [this] { OnChangesPrice(); });
    UseItemDialog();
    return answer;
}

void ECommPricedMultipleDlg::UseItemDialog()
{
    GetList()->SetProvider(m_pChangesPrice->isChecked() ? m_nProvider : int(ECommActionInfo::NotSpecified));
}

void ECommPricedMultipleDlg::OnChangesPrice()
{
    // Works on a copy of the items. With a default price of "9.99", ticking turns "Red" into
    // "Red:9.99"; clearing finds the colon at 3 and keeps the first three characters, "Red". An
    // empty list is cleared without a question.
    WebFormComboItemArray items;
    GetList()->ApplyTo(items);
    if (m_pChangesPrice->isChecked()) {
        for (WebFormComboItem& item : items)
            item.m_strValue += CString(u":") + m_strDefaultPrice;
    } else if (!items.empty()) {
        if (MessageBoxService::Show(m_nRemoveMessage, MB_YESNO | MB_ICONWARNING, this) != IDYES) {
            // The box is ticked again silently, since its signal would run this method once more
            // and append a second price.
            const QSignalBlocker quiet(m_pChangesPrice);
            m_pChangesPrice->setChecked(true);
            UseItemDialog();
            return;
        }
        // A value without a price keeps what it is.
        for (WebFormComboItem& item : items)
            if (const int colon = item.m_strValue.Find(u':'); colon >= 0)
                item.m_strValue = item.m_strValue.Left(colon);
    }
    GetList()->Fill(items);
    UseItemDialog();
}

void ECommPricedMultipleDlg::OnOK()
{
    ECommOptionMultipleDlg::OnOK();
    // The base class can refuse OK and stay open; the option's flag must not change then.
    if (IsEnded())
        m_Option.m_bPriceChange = m_pChangesPrice->isChecked();
}
