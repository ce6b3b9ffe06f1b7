#pragma once

#include "platform/ui/CPropertyPage.h"

class PaypalButtonWizard;

// A page of the PayPal wizard: its Back, Next and Finish follow the kind's
// sequence of pages, and Next and Finish go only past a passed check.
class PaypalButtonWizPage : public CPropertyPage
{
    Q_OBJECT

public:
    PaypalButtonWizPage(UINT templateId, PaypalButtonWizard& wizard);

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    // Reads the controls into the wizard's fields; false keeps the page,
    // its message shown.
    virtual bool Check() { return true; }

    PaypalButtonWizard& m_Wizard;
};
