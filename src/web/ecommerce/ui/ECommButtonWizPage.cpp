#include "web/ecommerce/ui/ECommButtonWizPage.h"

#include "web/ecommerce/ui/ECommButtonWizard.h"

ECommButtonWizPage::ECommButtonWizPage(UINT templateId, ECommButtonWizard& sheet)
    : CPropertyPage(templateId), m_Sheet(sheet)
{
}

void ECommButtonWizPage::UpdateButtons()
{
    m_Sheet.SetButtonsFor(PeekBackPage(), PeekNextPage());
}

BOOL ECommButtonWizPage::OnSetActive()
{
    ShowItem();
    UpdateButtons();
    return TRUE;
}

LRESULT ECommButtonWizPage::Move(UINT target)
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

LRESULT ECommButtonWizPage::OnWizardNext()
{
    if (!Check())
        return -1;
    return Move(NextPage());
}

LRESULT ECommButtonWizPage::OnWizardBack()
{
    return Move(BackPage());
}

BOOL ECommButtonWizPage::OnWizardFinish()
{
    return Check() ? TRUE : FALSE;
}
