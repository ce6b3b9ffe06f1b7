/*
 * Ties the shared layout page to the wizard's own layout settings and makes it the last step: Back
 * leads to the extra settings page, there is no next page, and Finish succeeds only when the base
 * class's Finish does.
 */
#include "web/ecommerce/ui/mals/MalsButtonWizLayout.h"

#include "web/ecommerce/mals/MalsItem.h"
#include "web/ecommerce/ui/mals/MalsButtonWizard.h"

MalsButtonWizLayout::MalsButtonWizLayout(MalsButtonWizard& wizard)
    : ECommButtonWizLayout(wizard, wizard.GetFields().m_Layout), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("MalsButtonWizLayout"));
}

int MalsButtonWizLayout::GetDummyOptionLimit() const
{
    return MalsItem::kOptionSlots;
}

BOOL MalsButtonWizLayout::OnSetActive()
{
    ECommButtonWizLayout::OnSetActive();
    m_Wizard.SetButtonsFor(MalsButtonWizard::ExtraPage, 0);
    return TRUE;
}

LRESULT MalsButtonWizLayout::OnWizardBack()
{
    return static_cast<LRESULT>(MalsButtonWizard::ExtraPage);
}

BOOL MalsButtonWizLayout::OnWizardFinish()
{
    return Finish() ? TRUE : FALSE;
}
