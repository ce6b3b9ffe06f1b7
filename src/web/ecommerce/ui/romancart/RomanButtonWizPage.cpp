/*
 * Hands the template id and wizard to the shared page and keeps the wizard under its RomanCart
 * type.
 */
#include "web/ecommerce/ui/romancart/RomanButtonWizPage.h"

#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

RomanButtonWizPage::RomanButtonWizPage(UINT templateId, RomanButtonWizard& wizard)
    : ECommButtonWizPage(templateId, wizard), m_Wizard(wizard)
{
}
