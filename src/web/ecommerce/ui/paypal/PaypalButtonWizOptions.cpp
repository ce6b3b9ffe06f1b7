#include "web/ecommerce/ui/paypal/PaypalButtonWizOptions.h"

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
    return PaypalOptionMultipleDlg(option, m_Wizard.GetFields().m_Item.m_strPrice, m_Wizard.IsDatabaseItem(), this)
               .DoModal() == IDOK;
}

BOOL PaypalButtonWizOptions::OnSetActive()
{
    ECommButtonWizOptions::OnSetActive();
    m_Wizard.SetButtonsFor(IDD);
    return TRUE;
}

LRESULT PaypalButtonWizOptions::OnWizardNext()
{
    StoreOptions();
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
