/*
 * Connects the shared item description page to the Mal's wizard, supplying the record to edit and
 * the neighbouring pages. Next and Finish go ahead only if ValidateAndStore accepts the page; Back
 * leaves without checking or storing.
 */
#include "web/ecommerce/ui/mals/MalsButtonWizDesc.h"

#include "web/ecommerce/ui/mals/MalsButtonWizard.h"

MalsButtonWizDesc::MalsButtonWizDesc(MalsButtonWizard& wizard) : ECommButtonWizDesc(wizard), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("MalsButtonWizDesc"));
}

ECommItemDescInfo& MalsButtonWizDesc::GetDescInfo(int item)
{
    // The reference leads into the wizard's own fields, so what the page stores needs no copying
    // back.
    return m_Wizard.GetFields().m_Items.Grow(item).m_Description;
}

LRESULT MalsButtonWizDesc::OnWizardNext()
{
    return ValidateAndStore() ? static_cast<LRESULT>(MalsButtonWizard::OptionsPage) : -1;
}

LRESULT MalsButtonWizDesc::OnWizardBack()
{
    return static_cast<LRESULT>(MalsButtonWizard::ItemPage);
}

BOOL MalsButtonWizDesc::OnWizardFinish()
{
    return ValidateAndStore() ? TRUE : FALSE;
}
