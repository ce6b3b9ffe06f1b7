/*
 * Serves the shared options page from the wizard's one set of option slots, whatever item index is
 * passed. Next stores the controls into those slots, runs CheckOptions on them and moves on only
 * if it passes, while Back stores without checking. The three edit methods open a modal dialog on
 * the option and answer true when it ends with OK.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizOptions.h"

#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/paypal/PaypalOptionFields.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"
#include "web/ecommerce/ui/paypal/PaypalOptionEditBoxDlg.h"
#include "web/ecommerce/ui/paypal/PaypalOptionFixedDlg.h"
#include "web/ecommerce/ui/paypal/PaypalOptionMultipleDlg.h"

PaypalButtonWizOptions::PaypalButtonWizOptions(PaypalButtonWizard& wizard)
    : ECommButtonWizOptions(wizard), m_Wizard(wizard)
{
}

ECommOptionInfo& PaypalButtonWizOptions::GetOption(int item, int slot)
{
    (void)item;
    // The slot is not range-checked here, and a negative one would become a huge index.
    return m_Wizard.GetFields().m_Options.m_Options[std::size_t(slot)];
}

bool PaypalButtonWizOptions::IsPresent(int item, int slot) const
{
    (void)item;
    return m_Wizard.GetFields().m_Options.m_InUse[std::size_t(slot)];
}

void PaypalButtonWizOptions::SetPresent(int item, int slot, bool present)
{
    (void)item;
    m_Wizard.GetFields().m_Options.m_InUse[std::size_t(slot)] = present;
}

bool PaypalButtonWizOptions::EditFixedOption(ECommOptionInfo& option)
{
    return PaypalOptionFixedDlg(option, this).DoModal() == IDOK;
}

bool PaypalButtonWizOptions::EditEditBoxOption(ECommOptionInfo& option)
{
    return PaypalOptionEditBoxDlg(option, this).DoModal() == IDOK;
}

bool PaypalButtonWizOptions::EditMultipleOption(ECommOptionInfo& option)
{
    // Unlike the other two dialogs, this one also gets the item's price and whether the item comes
    // from a database.
    return PaypalOptionMultipleDlg(option, m_Wizard.GetFields().m_Item.m_strPrice, m_Wizard.IsDatabaseItem(), this)
               .DoModal() == IDOK;
}

BOOL PaypalButtonWizOptions::OnSetActive()
{
    ECommButtonWizOptions::OnSetActive();
    m_Wizard.SetButtonsFor(IDD);
    return TRUE;
}

bool PaypalButtonWizOptions::CheckOptions()
{
    const PaypalOptionFields& options = m_Wizard.GetFields().m_Options;
    int priceChanging = 0;
    // A slot that is not in use may still carry a price-change flag, so both are tested.
    for (std::size_t slot = 0; slot < options.m_Options.size(); ++slot)
        if (options.m_InUse[slot] && options.m_Options[slot].m_bPriceChange)
            ++priceChanging;
    if (priceChanging > 1) {
        MessageBoxService::Show(IDS_ONE_PRICE_CHANGE, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    const int kind = m_Wizard.GetKind();
    const bool sells = kind == PaypalKinds::BuyNowForm || kind == PaypalKinds::CartForm ||
                       kind == PaypalKinds::DatabaseRecord;
    // The message comes only when nothing supplies a price: a Buy Now form with an empty price
    // still passes with one price-changing option.
    if (sells && priceChanging == 0 && !m_Wizard.CanShowPrice() &&
        m_Wizard.GetFields().m_Item.m_strPrice.IsEmpty()) {
        MessageBoxService::Show(IDS_NO_PRICE, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    return true;
}

LRESULT PaypalButtonWizOptions::OnWizardNext()
{
    // CheckOptions reads the wizard's fields, not the controls, so storing has to come first.
    StoreOptions();
    if (!CheckOptions())
        return -1;
    return static_cast<LRESULT>(m_Wizard.GetNextPage(IDD));
}

LRESULT PaypalButtonWizOptions::OnWizardBack()
{
    StoreOptions();
    return static_cast<LRESULT>(m_Wizard.GetPreviousPage(IDD));
}

BOOL PaypalButtonWizOptions::OnWizardFinish()
{
    StoreOptions();
    return TRUE;
}
