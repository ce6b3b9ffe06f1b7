/*
 * Hands template and wizard to the shared page and keeps the typed wizard for derived pages.
 */
#include "web/ecommerce/ui/mals/MalsButtonWizPage.h"

#include "web/ecommerce/ui/mals/MalsButtonWizard.h"

MalsButtonWizPage::MalsButtonWizPage(UINT templateId, MalsButtonWizard& wizard)
    : ECommButtonWizPage(templateId, wizard), m_Wizard(wizard)
{
}
