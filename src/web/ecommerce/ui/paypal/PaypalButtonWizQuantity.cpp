/*
 * Shows the quantity, its two options and the three charges, and reads them back on Next or
 * Finish. OnInitDialog also adapts the two tick boxes to the button kind, locking those the user
 * may not change. Check works on a copy and stores it in the wizard's fields only when all the
 * numbers are valid, then updates the values remembered for later wizards.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizQuantity.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"

namespace {

using K = PaypalKinds;

// A charge that is not set gives an empty box, which keeps it distinct from a charge of zero,
// shown as a formatted number.
QLineEdit* ChargeEdit(QWidget* parent, const std::optional<double>& charge)
{
    return new QLineEdit(charge ? ECommNumberText::FormatMoney(*charge).ToQString() : QString(), parent);
}

} // namespace

PaypalButtonWizQuantity::PaypalButtonWizQuantity(PaypalButtonWizard& wizard)
    : PaypalButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("PaypalButtonWizQuantity"));
    setWindowTitle(QStringLiteral("Item Details"));
}

BOOL PaypalButtonWizQuantity::OnInitDialog()
{
    const BOOL answer = PaypalButtonWizPage::OnInitDialog();
    PaypalQuantityFields& quantity = m_Wizard.GetFields().m_Quantity;
    const int kind = m_Wizard.GetKind();
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pQuantity = new QLineEdit(ECommNumberText::FormatCount(quantity.m_nQuantity).ToQString(), this);
    fields->addRow(QStringLiteral("Default quantity:"), m_pQuantity);
    m_pEditBox = new QCheckBox(QStringLiteral("Add Edit Box for user to specify quantity on page"), this);
    // With neither a database item nor a form kind the box is cleared in the wizard's fields too,
    // not just greyed, so a value from earlier cannot stay on behind a disabled control.
    if (!m_Wizard.IsDatabaseItem() && !m_Wizard.IsFormKind()) {
        quantity.m_bEditBoxOnPage = false;
        m_pEditBox->setEnabled(false);
    }
    m_pEditBox->setChecked(quantity.m_bEditBoxOnPage);
    fields->addRow(QString(), m_pEditBox);
    m_pChangeAtCheckout =
        new QCheckBox(QStringLiteral("Allow customer to change the quantity at checkout"), this);
    // Just the two Buy Now kinds offer this choice. For the others the box is ticked and locked,
    // and Check then stores true for them.
    if (kind == K::BuyNowForm || kind == K::BuyNowLink) {
        m_pChangeAtCheckout->setChecked(quantity.m_bChangeAtCheckout);
    } else {
        m_pChangeAtCheckout->setChecked(true);
        m_pChangeAtCheckout->setEnabled(false);
    }
    fields->addRow(QString(), m_pChangeAtCheckout);
    m_pHandling = ChargeEdit(this, quantity.m_Handling);
    m_pShipping = ChargeEdit(this, quantity.m_Shipping);
    m_pShipping2 = ChargeEdit(this, quantity.m_Shipping2);
    fields->addRow(QStringLiteral("Handling charge:"), m_pHandling);
    fields->addRow(QStringLiteral("Shipping charge for the first item:"), m_pShipping);
    fields->addRow(QStringLiteral("Shipping charge for each additional item:"), m_pShipping2);
    layout->addLayout(fields);
    layout->addStretch(1);
    return answer;
}

bool PaypalButtonWizQuantity::Check()
{
    // The first invalid entry returns early, and the copy keeps the wizard's fields untouched
    // until then.
    PaypalQuantityFields quantity = m_Wizard.GetFields().m_Quantity;
    if (!PaypalQuantityFields::ReadQuantity(m_pQuantity->text(), quantity.m_nQuantity)) {
        VUIDlgUtils::InvalidInput(m_pQuantity, IDS_ENTER_QUANTITY);
        return false;
    }
    // A disabled box still reports its tick, so the states forced in OnInitDialog are stored as
    // well.
    quantity.m_bEditBoxOnPage = m_pEditBox->isChecked();
    quantity.m_bChangeAtCheckout = m_pChangeAtCheckout->isChecked();
    // An empty box is no charge; anything else must be a number, or the
    // published form would silently lack the charge.
    const std::pair<QLineEdit*, std::optional<double>*> charges[] = {{m_pHandling, &quantity.m_Handling},
                                                                     {m_pShipping, &quantity.m_Shipping},
                                                                     {m_pShipping2, &quantity.m_Shipping2}};
    for (const auto& [edit, charge] : charges)
        if (!PaypalQuantityFields::ReadCharge(edit->text(), *charge)) {
            VUIDlgUtils::InvalidInput(edit, IDS_ENTER_CHARGE);
            return false;
        }
    m_Wizard.GetFields().m_Quantity = quantity;
    PaypalQuantityFields& remembered = PaypalButtonWizard::Remembered().m_Quantity;
    // Saved first because the whole assignment below overwrites it. For a Buy Now link the box was
    // forced off, so the earlier remembered choice is put back and the next Buy Now form still
    // opens with it.
    const bool editBox = remembered.m_bEditBoxOnPage;
    remembered = quantity;
    const int kind = m_Wizard.GetKind();
    if (kind != K::BuyNowForm && kind != K::CartForm)
        remembered.m_bEditBoxOnPage = editBox;
    return true;
}
