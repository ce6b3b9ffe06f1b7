/*
 * Edits the details of a single item and carries them between the controls, the wizard's fields,
 * the remembered settings and the registry. OnInitDialog fills the controls from the fields,
 * EnableBoxes keeps dependent boxes in step with the check boxes, and Check validates everything
 * before it replaces the stored item. The wizard's kind and whether the item comes from a database
 * decide which parts apply, and the same tests appear in both building and checking, so they must
 * change together.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ECommCurrencyTable.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/ui/ECommOptionText.h"
#include "web/ecommerce/ui/ECommWizardText.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"

namespace {

using K = PaypalKinds;

const char16_t kSection[] = u"Web";
const char16_t kCurrencyValue[] = u"PaypalCurrencyHistory";
const char16_t kNameHistory[] = u"PaypalItemName%d";
const char16_t kIdHistory[] = u"PaypalItemNumber%d";
const char16_t kPriceHistory[] = u"PaypalPrice%d";
const char16_t kTaxHistory[] = u"PaypalTaxHistory%d";
const char16_t kWeightHistory[] = u"PaypalWeight%d";

// The position of a name is the index saved in the registry and in the item fields, so the order
// must match the currency table. If kCount grows without a new name here, the extra entries are
// null pointers.
const char16_t* const kCurrencyNames[ECommCurrencyTable::kCount] = {u"US Dollars",
                                                                    u"British Pounds",
                                                                    u"Euros",
                                                                    u"Canadian Dollars",
                                                                    u"Yen",
                                                                    u"Australian Dollars",
                                                                    u"New Zealand Dollars",
                                                                    u"Swiss Francs",
                                                                    u"Hong Kong Dollars",
                                                                    u"Singapore Dollars",
                                                                    u"Swedish Kronor",
                                                                    u"Danish Kroner",
                                                                    u"Polish Zlotych",
                                                                    u"Norwegian Krone",
                                                                    u"Hungarian Forint",
                                                                    u"Czech Koruna"};

} // namespace

PaypalButtonWizItem::PaypalButtonWizItem(PaypalButtonWizard& wizard) : PaypalButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("PaypalButtonWizItem"));
    setWindowTitle(QStringLiteral("Item Details"));
    // Runs as soon as the page is constructed, so the saved currency replaces whatever index the
    // wizard's fields held, even if the page is never shown.
    wizard.GetFields().m_Item.m_nCurrency = ReadCurrencyIndex();
}

int PaypalButtonWizItem::ReadCurrencyIndex()
{
    const VCRegistry* user = VCAppRegistry::User();
    const int index = user ? user->GetInt(kSection, kCurrencyValue, 0) : 0;
    // The stored number may be anything, and it is later used as a position in the list. Both -1
    // and kCount become 0, while kCount - 1 is kept.
    return index < 0 || index >= ECommCurrencyTable::kCount ? 0 : index;
}

void PaypalButtonWizItem::WriteCurrencyIndex(int index)
{
    // Without a user registry the choice is dropped silently, and the next read falls back to 0.
    if (VCRegistry* user = VCAppRegistry::User())
        user->Set(kSection, kCurrencyValue, index);
}

void PaypalButtonWizItem::FillCurrencies(QComboBox* box)
{
    for (const char16_t* name : kCurrencyNames)
        box->addItem(QString::fromUtf16(name));
}

BOOL PaypalButtonWizItem::OnInitDialog()
{
    const BOOL answer = PaypalButtonWizPage::OnInitDialog();
    // A reference, not a copy: the flags cleared further down change the wizard's fields at once,
    // before any Check.
    PaypalItemFields& item = m_Wizard.GetFields().m_Item;
    const int kind = m_Wizard.GetKind();
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pName = ECommWizardText::MakeHistoryBox(this, kSection, kNameHistory, item.m_strName);
    m_pId = ECommWizardText::MakeHistoryBox(this, kSection, kIdHistory, item.m_strId);
    m_pCurrency = new QComboBox(this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    m_pId->setObjectName(QString::number(IDC_ID));
    m_pCurrency->setObjectName(QString::number(IDC_CURRENCY));
    // For a database item the box stays empty as well as disabled, so it has no index to read;
    // Check skips it for the same reason.
    if (m_Wizard.IsDatabaseItem()) {
        m_pCurrency->setEnabled(false);
    } else {
        FillCurrencies(m_pCurrency);
        m_pCurrency->setCurrentIndex(item.m_nCurrency);
    }
    m_pCustomerNames = new QCheckBox(QStringLiteral("Allow customer to specify the item name"), this);
    m_pCustomerAmount = new QCheckBox(QStringLiteral("Allow customer to specify the amount"), this);
    // Carts and database items do not let the customer choose the name or amount. The flags are
    // cleared before the boxes are set from them, so a value left from another kind cannot show as
    // a ticked box that is disabled.
    if (K::IsCartKind(kind) || m_Wizard.IsDatabaseItem()) {
        item.m_bCustomerNamesItem = false;
        item.m_bCustomerSetsAmount = false;
        m_pCustomerNames->setEnabled(false);
        m_pCustomerAmount->setEnabled(false);
    }
    m_pCustomerNames->setChecked(item.m_bCustomerNamesItem);
    m_pCustomerAmount->setChecked(item.m_bCustomerSetsAmount);
    m_pPrice = ECommWizardText::MakeHistoryBox(this, kSection, kPriceHistory, item.m_strPrice);
    m_pPrice->setObjectName(QString::number(IDC_PRICE));
    m_pOverrideTax =
        new QCheckBox(QStringLiteral("Override the tax settings in my profile for this item"), this);
    m_pOverrideTax->setChecked(item.m_bOverrideTax);
    m_pTax = ECommWizardText::MakeHistoryBox(this, kSection, kTaxHistory, item.m_strTax);
    m_pTaxHint = new QLabel(QStringLiteral("(Enter the flat amount of tax for this item)"), this);
    // A weight text that is stored but not in force is not shown, so the box starts empty unless
    // m_bHasWeight is set.
    m_pWeight = ECommWizardText::MakeHistoryBox(this, kSection, kWeightHistory,
                                                item.m_bHasWeight ? item.m_strWeight : CString());
    m_pUnit = new QComboBox(this);
    m_pUnit->addItem(QStringLiteral("lb"));
    m_pUnit->addItem(QStringLiteral("kg"));
    // Only "kgs" selects the second entry; an empty or different unit shows as lb. Check writes
    // back "kgs" or "lbs", not the shorter texts displayed.
    m_pUnit->setCurrentIndex(item.m_strWeightUnit == CString(u"kgs") ? 1 : 0);
    const bool weight = kind != K::DonationForm && kind != K::DonationLink;
    m_pWeight->setEnabled(weight);
    m_pUnit->setEnabled(weight);

    fields->addRow(QStringLiteral("Item name:"), m_pName);
    fields->addRow(QString(), m_pCustomerNames);
    fields->addRow(QStringLiteral("Item id:"), m_pId);
    fields->addRow(QStringLiteral("Currency:"), m_pCurrency);
    fields->addRow(QStringLiteral("Price:"), m_pPrice);
    fields->addRow(QString(), m_pCustomerAmount);
    fields->addRow(QString(), m_pOverrideTax);
    fields->addRow(QStringLiteral("Tax:"), m_pTax);
    fields->addRow(QString(), m_pTaxHint);
    fields->addRow(QStringLiteral("Weight:"), m_pWeight);
    fields->addRow(QStringLiteral("Unit:"), m_pUnit);
    layout->addLayout(fields);
    layout->addStretch(1);
    for (QCheckBox* box : {m_pCustomerNames, m_pCustomerAmount, m_pOverrideTax})
        connect(box, &QCheckBox::toggled, this, [this] { EnableBoxes(); });
    // The check boxes got their state before the signals were connected, so the dependent boxes
    // need this first call to match them.
    EnableBoxes();
    return answer;
}

void PaypalButtonWizItem::EnableBoxes()
{
    // A name or price left to the customer cannot be typed here, whereas the tax box opens only
    // when the override is ticked.
    m_pName->setEnabled(!m_pCustomerNames->isChecked());
    m_pPrice->setEnabled(!m_pCustomerAmount->isChecked());
    m_pTax->setEnabled(m_pOverrideTax->isChecked());
    m_pTaxHint->setEnabled(m_pOverrideTax->isChecked());
}

bool PaypalButtonWizItem::Check()
{
    // All edits go into a copy, so a failure at a later field leaves the wizard's item unchanged.
    // History entries saved for earlier fields do remain.
    PaypalItemFields item = m_Wizard.GetFields().m_Item;
    const int kind = m_Wizard.GetKind();
    const bool record = m_Wizard.IsDatabaseItem();
    item.m_bCustomerNamesItem = m_pCustomerNames->isChecked();
    item.m_bCustomerSetsAmount = m_pCustomerAmount->isChecked();
    item.m_bOverrideTax = m_pOverrideTax->isChecked();
    // When the customer names the item, the box is not read and the earlier name stays in the
    // record; the price and tax below are treated likewise.
    if (!item.m_bCustomerNamesItem) {
        if (!ECommOptionText::ReadLimited(m_pName, item.m_strName, PaypalItemFields::kMaxText))
            return false;
        VUIDlgUtils::SaveHistory(item.m_strName, kSection, kNameHistory, VUIDlgUtils::kMaxHistory, m_pName);
    }
    if (!ECommOptionText::ReadLimited(m_pId, item.m_strId, PaypalItemFields::kMaxText))
        return false;
    VUIDlgUtils::SaveHistory(item.m_strId, kSection, kIdHistory, VUIDlgUtils::kMaxHistory, m_pId);
    if (!record)
        item.m_nCurrency = std::max(0, m_pCurrency->currentIndex());
    if (!item.m_bCustomerSetsAmount) {
        // These kinds may leave the price empty. The others, such as donations and subscriptions,
        // need one unless the customer sets the amount.
        const bool emptyAllowed = kind == K::BuyNowForm || kind == K::BuyNowLink || K::IsCartKind(kind) ||
                                  kind == K::DatabaseRecord;
        if (!PaypalItemFields::ReadPrice(m_pPrice->currentText(), emptyAllowed, item.m_strPrice)) {
            VUIDlgUtils::InvalidInput(m_pPrice, IDS_ENTER_PRICE);
            return false;
        }
        // Shows the price in the form ReadPrice returned, so the box agrees with what is stored.
        m_pPrice->setCurrentText(item.m_strPrice.ToQString());
        VUIDlgUtils::SaveHistory(item.m_strPrice, kSection, kPriceHistory, VUIDlgUtils::kMaxHistory,
                                 m_pPrice);
    }
    if (item.m_bOverrideTax) {
        if (!PaypalItemFields::ReadTax(m_pTax->currentText(), item.m_strTax)) {
            VUIDlgUtils::InvalidInput(m_pTax, IDS_ENTER_TAX);
            return false;
        }
        VUIDlgUtils::SaveHistory(item.m_strTax, kSection, kTaxHistory, VUIDlgUtils::kMaxHistory, m_pTax);
    }
    // Donations have their weight controls disabled, so the weight fields keep their earlier
    // values and cannot fail the check.
    if (kind != K::DonationForm && kind != K::DonationLink) {
        if (!PaypalItemFields::ReadWeight(m_pWeight->currentText(), item.m_bHasWeight, item.m_strWeight)) {
            VUIDlgUtils::InvalidInput(m_pWeight, IDS_ENTER_WEIGHT);
            return false;
        }
        // The unit is stored even when no weight was entered; only a weight in force goes into the
        // history.
        item.m_strWeightUnit = m_pUnit->currentIndex() == 1 ? u"kgs" : u"lbs";
        if (item.m_bHasWeight)
            VUIDlgUtils::SaveHistory(item.m_strWeight, kSection, kWeightHistory, VUIDlgUtils::kMaxHistory,
                                     m_pWeight);
    }
    // Reached only when every field that applies has passed, which makes the update all or
    // nothing.
    m_Wizard.GetFields().m_Item = item;
    PaypalItemFields& remembered = PaypalButtonWizard::Remembered().m_Item;
    // Saved before the whole item is copied over them. A cart or database item forces both flags
    // to false, and remembering that would lose the user's choice: if the remembered amount flag
    // was true, it is still true after a cart button.
    const bool customerFlags = remembered.m_bCustomerNamesItem;
    const bool customerAmount = remembered.m_bCustomerSetsAmount;
    remembered = item;
    if (K::IsCartKind(kind) || record) {
        remembered.m_bCustomerNamesItem = customerFlags;
        remembered.m_bCustomerSetsAmount = customerAmount;
    }
    // A database item has no currency chosen on this page, so the saved preference is left alone.
    if (!record)
        WriteCurrencyIndex(item.m_nCurrency);
    return true;
}
