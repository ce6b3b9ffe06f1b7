/*
 * The wizard's opening page, which shows only the text given to its constructor and lets the user
 * go on.
 */
#include "pdf/ui/forms/CFormSubmitWizard1.h"

#include "pdf/ui/forms/CFormSubmitWizard.h"

CFormSubmitWizard1::CFormSubmitWizard1(CFormSubmitWizard& wizard)
    : CFormSubmitWizardPage(IDD, wizard,
                            "Submit button\nThis wizard sets up a button that sends what the reader fills in on "
                            "the PDF form. Select Next to choose where the form's data goes.")
{
}

void CFormSubmitWizard1::BuildControls(QBoxLayout&) {}

BOOL CFormSubmitWizard1::OnSetActive()
{
    const BOOL active = CFormSubmitWizardPage::OnSetActive();
    // Set on each activation, so coming back here also leaves Next without Back.
    m_rWizard.SetWizardButtons(PSWIZB_NEXT);
    return active;
}
