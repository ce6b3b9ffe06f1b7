#include "pdf/ui/forms/CFormSubmitWizard6.h"

#include "pdf/ui/forms/CFormSubmitWizard.h"

CFormSubmitWizard6::CFormSubmitWizard6(CFormSubmitWizard& wizard)
    : CFormSubmitWizardPage(IDD, wizard,
                            "Finished\nSelect Finish, then drag out the submit button on the page.")
{
}

void CFormSubmitWizard6::BuildControls(QBoxLayout&) {}

BOOL CFormSubmitWizard6::OnSetActive()
{
    const BOOL active = CFormSubmitWizardPage::OnSetActive();
    m_rWizard.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return active;
}
