#pragma once

#include "web/ecommerce/ui/ECommButtonWizLayout.h"

class PaypalButtonWizard;

// The form layout page of the PayPal wizard: ten placeholder option
// controls at most, Back along the kind's sequence, and Finish.
class PaypalButtonWizLayout : public ECommButtonWizLayout
{
    Q_OBJECT

public:
    explicit PaypalButtonWizLayout(PaypalButtonWizard& wizard);

    int GetDummyOptionLimit() const override { return 10; }
    // The name and price shown as the form has them.
    void LoadFromPaypalForm(ECommArea& area, ECommObjectVisitor& items);

    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

private:
    PaypalButtonWizard& m_Wizard;
};
