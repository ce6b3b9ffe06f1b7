/*
 * Edits a subscription: its name, reference, currency and tax, two optional trial periods, the
 * regular payment, and when payments stop. OnInitDialog builds the controls from the wizard's
 * fields, and EnableBoxes greys those whose tick box makes them irrelevant. Check reads the
 * controls from top to bottom into a working copy and commits it in stages, so a failure lower
 * down keeps the parts already accepted. The two trials and the regular payment share the
 * PeriodBoxes layout and ReadPeriod.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizSubscription.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/paypal/PaypalItemFields.h"
#include "web/ecommerce/ui/ECommOptionText.h"
#include "web/ecommerce/ui/ECommWizardText.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizItem.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"

namespace {

// Patterns for the history entries, with %d as the entry number. The one used to fill a box must
// also be the one used to save it.
const char16_t kSection[] = u"Web";
const char16_t kNameHistory[] = u"PaypalSubscriptionItemName%d";
const char16_t kReferenceHistory[] = u"PaypalSubscriptionItemNumber%d";
const char16_t kTaxHistory[] = u"PaypalTaxHistory%d";
const char16_t kFirstHistory[] = u"PaypalSubscriptionInitialAmount%d";
const char16_t kSecondHistory[] = u"PaypalSubscriptionSecondaryAmount%d";
const char16_t kRegularHistory[] = u"PaypalSubscriptionAmount%d";

QComboBox* CountBox(QWidget* parent, int from, int value)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // The list ends at 30, but the box is editable, so a stored value of 45 is still shown and
    // larger numbers can be typed.
    for (int n = from; n <= 30; ++n)
        box->addItem(QString::number(n));
    box->setCurrentText(QString::number(value));
    return box;
}

// The position in the list is the stored unit, 0 for days up to 3 for years, so reordering the
// entries would change the meaning of stored values.
QComboBox* UnitBox(QWidget* parent, int unit)
{
    auto* box = new QComboBox(parent);
    box->addItems({QStringLiteral("Day(s)"), QStringLiteral("Week(s)"), QStringLiteral("Month(s)"),
                   QStringLiteral("Year(s)")});
    box->setCurrentIndex(unit);
    return box;
}

} // namespace

PaypalButtonWizSubscription::PaypalButtonWizSubscription(PaypalButtonWizard& wizard)
    : PaypalButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("PaypalButtonWizSubscription"));
    setWindowTitle(QStringLiteral("Subscription Information"));
    // The currency comes from the index that PaypalButtonWizItem reads and Check writes back, not
    // from the remembered fields.
    wizard.GetFields().m_Subscription.m_nCurrency = PaypalButtonWizItem::ReadCurrencyIndex();
}

BOOL PaypalButtonWizSubscription::OnInitDialog()
{
    const BOOL answer = PaypalButtonWizPage::OnInitDialog();
    const PaypalSubscriptionFields& subscription = m_Wizard.GetFields().m_Subscription;
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pName = ECommWizardText::MakeHistoryBox(this, kSection, kNameHistory, subscription.m_strName);
    m_pCustomerNames = new QCheckBox(QStringLiteral("Allow customer to specify the item name"), this);
    m_pCustomerNames->setChecked(subscription.m_bCustomerNames);
    m_pReference =
        ECommWizardText::MakeHistoryBox(this, kSection, kReferenceHistory, subscription.m_strReference);
    m_pCurrency = new QComboBox(this);
    PaypalButtonWizItem::FillCurrencies(m_pCurrency);
    m_pCurrency->setCurrentIndex(subscription.m_nCurrency);
    m_pOverrideTax = new QCheckBox(QStringLiteral("Override the tax settings in my profile"), this);
    m_pOverrideTax->setChecked(subscription.m_bOverrideTax);
    m_pTax = ECommWizardText::MakeHistoryBox(this, kSection, kTaxHistory, subscription.m_strTax);
    m_pTaxHint = new QLabel(QStringLiteral("(Enter the flat amount of tax for this item)"), this);
    fields->addRow(QStringLiteral("Subscription name:"), m_pName);
    fields->addRow(QString(), m_pCustomerNames);
    fields->addRow(QStringLiteral("Reference:"), m_pReference);
    fields->addRow(QStringLiteral("Currency:"), m_pCurrency);
    fields->addRow(QString(), m_pOverrideTax);
    fields->addRow(QStringLiteral("Tax:"), m_pTax);
    fields->addRow(QString(), m_pTaxHint);
    // One row for each period ties its controls to its stored values, caption and history. The
    // boxes are references to the members, so the loop below fills m_First, m_Second and m_Regular
    // themselves.
    const struct
    {
        PeriodBoxes& boxes;
        const PaypalSubscriptionFields::Period& period;
        const char16_t* check;
        const char16_t* history;
    } periods[] = {
        {m_First, subscription.m_FirstTrial, u"Set an &initial trial period", kFirstHistory},
        {m_Second, subscription.m_SecondTrial, u"Set a &secondary trial period", kSecondHistory},
        {m_Regular, subscription.m_Regular, u"This payment &recurs every", kRegularHistory},
    };
    for (const auto& period : periods) {
        period.boxes.on = new QCheckBox(QString::fromUtf16(period.check), this);
        period.boxes.on->setChecked(period.period.on);
        period.boxes.amount =
            ECommWizardText::MakeHistoryBox(this, kSection, period.history, period.period.amount);
        period.boxes.length = CountBox(this, 1, period.period.length);
        period.boxes.unit = UnitBox(this, period.period.unit);
        auto* row = new QHBoxLayout;
        row->addWidget(period.boxes.amount);
        row->addWidget(period.boxes.length);
        row->addWidget(period.boxes.unit);
        fields->addRow(period.boxes.on, row);
        // Connected after setChecked above, so EnableBoxes does not run while later controls are
        // still null.
        connect(period.boxes.on, &QCheckBox::toggled, this, [this] { EnableBoxes(); });
    }
    m_pStopAfter = new QCheckBox(QStringLiteral("&Stop the payment after"), this);
    m_pStopAfter->setChecked(subscription.m_bStopAfter);
    // The count list starts at 2, while the period lengths start at 1.
    m_pPayments = CountBox(this, 2, subscription.m_nPayments);
    m_pTimes = new QLabel(QStringLiteral("times"), this);
    auto* stop = new QHBoxLayout;
    stop->addWidget(m_pPayments);
    stop->addWidget(m_pTimes);
    fields->addRow(m_pStopAfter, stop);
    m_pReattempt = new QCheckBox(QStringLiteral("Reattempt if payment &fails for the subscription"), this);
    m_pReattempt->setChecked(subscription.m_bReattempt);
    fields->addRow(QString(), m_pReattempt);
    layout->addLayout(fields);
    layout->addStretch(1);
    for (QCheckBox* box : {m_pCustomerNames, m_pOverrideTax, m_pStopAfter})
        connect(box, &QCheckBox::toggled, this, [this] { EnableBoxes(); });
    // Sets the first enabled states by hand, since no toggle has fired for them.
    EnableBoxes();
    return answer;
}

void PaypalButtonWizSubscription::EnableBoxes()
{
    // A name left to the customer is not read by Check either.
    m_pName->setEnabled(!m_pCustomerNames->isChecked());
    for (const PeriodBoxes* trial : {&m_First, &m_Second}) {
        trial->amount->setEnabled(trial->on->isChecked());
        trial->length->setEnabled(trial->on->isChecked());
        trial->unit->setEnabled(trial->on->isChecked());
    }
    // Only the length and unit depend on the tick here. The regular amount stays enabled because
    // Check requires it even for a payment that does not recur.
    m_Regular.length->setEnabled(m_Regular.on->isChecked());
    m_Regular.unit->setEnabled(m_Regular.on->isChecked());
    m_pPayments->setEnabled(m_pStopAfter->isChecked());
    m_pTimes->setEnabled(m_pStopAfter->isChecked());
    m_pTax->setEnabled(m_pOverrideTax->isChecked());
    m_pTaxHint->setEnabled(m_pOverrideTax->isChecked());
}

bool PaypalButtonWizSubscription::ReadPeriod(const PeriodBoxes& boxes, const char16_t* history,
                                             PaypalSubscriptionFields::Period& period, bool withLength)
{
    // Fills the amount first, then the length and unit if asked. A failure can leave the period
    // half read, so callers pass one from a working copy.
    if (!PaypalSubscriptionFields::ReadAmount(boxes.amount->currentText(), period.amount)) {
        VUIDlgUtils::InvalidInput(boxes.amount, IDS_ENTER_PRICE);
        return false;
    }
    VUIDlgUtils::SaveHistory(period.amount, kSection, history, VUIDlgUtils::kMaxHistory, boxes.amount);
    // A regular payment that does not recur stops here and keeps its former length and unit.
    if (!withLength)
        return true;
    if (!ECommNumberText::ReadLeadingInteger(boxes.length->currentText(), period.length)) {
        VUIDlgUtils::InvalidInput(boxes.length, IDS_ENTER_PERIOD);
        return false;
    }
    // A combo box with no selection gives -1, which becomes 0, the first unit.
    period.unit = std::max(0, boxes.unit->currentIndex());
    return true;
}

bool PaypalButtonWizSubscription::Check()
{
    PaypalSubscriptionFields& subscription = m_Wizard.GetFields().m_Subscription;
    PaypalSubscriptionFields& remembered = PaypalButtonWizard::Remembered().m_Subscription;
    // Starting from the stored values means that whatever is skipped below, such as the tax when
    // it is not overridden, keeps its old value.
    PaypalSubscriptionFields read = subscription;
    read.m_bCustomerNames = m_pCustomerNames->isChecked();
    if (!read.m_bCustomerNames) {
        if (!ECommOptionText::ReadLimited(m_pName, read.m_strName, PaypalItemFields::kMaxText))
            return false;
        VUIDlgUtils::SaveHistory(read.m_strName, kSection, kNameHistory, VUIDlgUtils::kMaxHistory, m_pName);
    }
    if (!ECommOptionText::ReadLimited(m_pReference, read.m_strReference, PaypalItemFields::kMaxText))
        return false;
    VUIDlgUtils::SaveHistory(read.m_strReference, kSection, kReferenceHistory, VUIDlgUtils::kMaxHistory,
                             m_pReference);
    read.m_nCurrency = std::max(0, m_pCurrency->currentIndex());
    // Written at once, so the currency choice lasts even if a later entry is refused.
    PaypalButtonWizItem::WriteCurrencyIndex(read.m_nCurrency);
    read.m_bOverrideTax = m_pOverrideTax->isChecked();
    if (read.m_bOverrideTax) {
        if (!PaypalItemFields::ReadTax(m_pTax->currentText(), read.m_strTax)) {
            VUIDlgUtils::InvalidInput(m_pTax, IDS_ENTER_TAX);
            return false;
        }
        VUIDlgUtils::SaveHistory(read.m_strTax, kSection, kTaxHistory, VUIDlgUtils::kMaxHistory, m_pTax);
    }
    // Values are kept as far as the check got.
    const auto keep = [&] {
        subscription = read;
        // The assignment copies the whole set, so the remembered currency is put back afterwards;
        // the currency is kept through WriteCurrencyIndex instead.
        const int currency = remembered.m_nCurrency;
        remembered = read;
        remembered.m_nCurrency = currency;
    };
    // First stage: name, reference, currency and tax are now stored. If the initial trial's price
    // is then refused, these stay while the trial, including its tick, keeps its earlier stored
    // state.
    keep();
    read.m_FirstTrial.on = m_First.on->isChecked();
    // The tick is tested first, so an unticked trial is not validated and its old amount survives
    // for when it is ticked again.
    if (read.m_FirstTrial.on && !ReadPeriod(m_First, kFirstHistory, read.m_FirstTrial, true))
        return false;
    keep();
    read.m_SecondTrial.on = m_Second.on->isChecked();
    if (read.m_SecondTrial.on && !ReadPeriod(m_Second, kSecondHistory, read.m_SecondTrial, true))
        return false;
    keep();
    read.m_Regular.on = m_Regular.on->isChecked();
    // The amount is always read, and the last argument asks for the length only when the payment
    // recurs.
    if (!ReadPeriod(m_Regular, kRegularHistory, read.m_Regular, read.m_Regular.on))
        return false;
    read.m_bStopAfter = m_pStopAfter->isChecked();
    // The number of payments matters only with the stop ticked; otherwise its text is ignored and
    // the old count stays.
    if (read.m_bStopAfter &&
        !ECommNumberText::ReadLeadingInteger(m_pPayments->currentText(), read.m_nPayments)) {
        VUIDlgUtils::InvalidInput(m_pPayments, IDS_ENTER_LENGTH);
        return false;
    }
    read.m_bReattempt = m_pReattempt->isChecked();
    // The regular payment, stop and reattempt values are stored only here, so a refused payment
    // count also leaves the regular amount in the fields unchanged, although it is already in the
    // history.
    keep();
    return true;
}
