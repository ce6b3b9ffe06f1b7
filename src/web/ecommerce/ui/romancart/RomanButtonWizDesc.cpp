/*
 * Connects the shared description page to the RomanCart wizard, giving it each item's record and
 * the pages on either side.
 */
#include "web/ecommerce/ui/romancart/RomanButtonWizDesc.h"

#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

RomanButtonWizDesc::RomanButtonWizDesc(RomanButtonWizard& wizard)
    : ECommButtonWizDesc(wizard), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("RomanButtonWizDesc"));
}

ECommItemDescInfo& RomanButtonWizDesc::GetDescInfo(int item)
{
    return m_Wizard.GetFields().m_Items.Grow(item).m_Description;
}

LRESULT RomanButtonWizDesc::OnWizardNext()
{
    // Returns the page to go to, or -1 to stay when the input is not accepted.
    return ValidateAndStore() ? static_cast<LRESULT>(RomanButtonWizard::OptionsPage) : -1;
}

LRESULT RomanButtonWizDesc::OnWizardBack()
{
    return static_cast<LRESULT>(RomanButtonWizard::ItemPage);
}

BOOL RomanButtonWizDesc::OnWizardFinish()
{
    return ValidateAndStore() ? TRUE : FALSE;
}
