/*
 * Ties the shared description page to the PayPal wizard's page sequence and to the one description
 * record in its fields. Next stores the entries before moving on, while Back leaves without
 * checking them.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizDesc.h"

#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"

PaypalButtonWizDesc::PaypalButtonWizDesc(PaypalButtonWizard& wizard) : ECommButtonWizDesc(wizard), m_Wizard(wizard)
{
}

ECommItemDescInfo& PaypalButtonWizDesc::GetDescInfo(int)
{
    // The fields keep the record, so the form builder finds it without
    // the page.
    return m_Wizard.GetFields().m_Description;
}

BOOL PaypalButtonWizDesc::OnSetActive()
{
    ECommButtonWizDesc::OnSetActive();
    m_Wizard.SetButtonsFor(IDD);
    return TRUE;
}

LRESULT PaypalButtonWizDesc::OnWizardNext()
{
    // A result of -1 keeps the wizard on this page, so entries that fail validation stay in view.
    return ValidateAndStore() ? static_cast<LRESULT>(m_Wizard.GetNextPage(IDD)) : -1;
}

LRESULT PaypalButtonWizDesc::OnWizardBack()
{
    return static_cast<LRESULT>(m_Wizard.GetPreviousPage(IDD));
}
