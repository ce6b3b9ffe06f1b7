#pragma once

#include "web/ecommerce/ui/ECommButtonWizDesc.h"

class PaypalButtonWizard;

// The item description page of the PayPal wizard: a PayPal button sells
// one item, so one record serves every item; Back and Next follow the
// kind's sequence.
class PaypalButtonWizDesc : public ECommButtonWizDesc
{
    Q_OBJECT

public:
    explicit PaypalButtonWizDesc(PaypalButtonWizard& wizard);

    ECommItemDescInfo& GetDescInfo(int item) override;

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

private:
    PaypalButtonWizard& m_Wizard;
};
