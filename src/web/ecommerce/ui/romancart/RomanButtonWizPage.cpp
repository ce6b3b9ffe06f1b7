#include "web/ecommerce/ui/romancart/RomanButtonWizPage.h"

#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

RomanButtonWizPage::RomanButtonWizPage(UINT templateId, RomanButtonWizard& wizard)
    : CPropertyPage(templateId), m_Wizard(wizard)
{
}

void RomanButtonWizPage::UpdateButtons()
{
    m_Wizard.SetButtonsFor(m_Wizard.ResolveBack(PeekBackPage()), m_Wizard.Resolve(PeekNextPage()));
}

BOOL RomanButtonWizPage::OnSetActive()
{
    ShowItem();
    UpdateButtons();
    return TRUE;
}

LRESULT RomanButtonWizPage::Move(UINT target)
{
    if (target == 0)
        return -1;
    // The sheet does not activate the page it is on: this page shows the
    // item it moved to itself.
    if (target == GetTemplateId()) {
        OnSetActive();
        return -1;
    }
    return static_cast<LRESULT>(target);
}

LRESULT RomanButtonWizPage::OnWizardNext()
{
    if (!Check())
        return -1;
    return Move(m_Wizard.Resolve(NextPage()));
}

LRESULT RomanButtonWizPage::OnWizardBack()
{
    return Move(m_Wizard.ResolveBack(BackPage()));
}

BOOL RomanButtonWizPage::OnWizardFinish()
{
    return Check() ? TRUE : FALSE;
}
