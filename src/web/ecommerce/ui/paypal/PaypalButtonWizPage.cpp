/*
 * Asks the wizard for the neighbouring page by this page's own template id, so a derived page need
 * only pass its id and override Check. Back skips the check.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizPage.h"

#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"

PaypalButtonWizPage::PaypalButtonWizPage(UINT templateId, PaypalButtonWizard& wizard)
    : CPropertyPage(templateId), m_Wizard(wizard)
{
}

BOOL PaypalButtonWizPage::OnSetActive()
{
    m_Wizard.SetButtonsFor(GetTemplateId());
    return TRUE;
}

LRESULT PaypalButtonWizPage::OnWizardNext()
{
    // The answer -1 keeps the wizard on this page.
    return Check() ? static_cast<LRESULT>(m_Wizard.GetNextPage(GetTemplateId())) : -1;
}

LRESULT PaypalButtonWizPage::OnWizardBack()
{
    return static_cast<LRESULT>(m_Wizard.GetPreviousPage(GetTemplateId()));
}

BOOL PaypalButtonWizPage::OnWizardFinish()
{
    return Check() ? TRUE : FALSE;
}
