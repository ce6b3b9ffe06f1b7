/*
 * Hands the wizard's layout fields to the shared layout page, fills them from an existing form,
 * and sends Back through the wizard's page sequence.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizLayout.h"

#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"

PaypalButtonWizLayout::PaypalButtonWizLayout(PaypalButtonWizard& wizard)
    : ECommButtonWizLayout(wizard, wizard.GetFields().m_Layout), m_Wizard(wizard)
{
}

void PaypalButtonWizLayout::LoadFromPaypalForm(ECommArea& area, ECommObjectVisitor& items)
{
    ECommFormLayoutChoice& choice = m_Wizard.GetFields().m_Layout;
    const ECommVisitorItem& item = items.GetItem(0);
    // Both flags are set before LoadFromForm runs; a first item without a name or price text
    // leaves the matching flag false.
    choice.m_bShowName = item.m_pNameText != nullptr;
    choice.m_bShowPrice = item.m_pPriceText != nullptr;
    LoadFromForm(area, items);
}

LRESULT PaypalButtonWizLayout::OnWizardBack()
{
    return static_cast<LRESULT>(m_Wizard.GetPreviousPage(IDD));
}

BOOL PaypalButtonWizLayout::OnWizardFinish()
{
    return Finish() ? TRUE : FALSE;
}
