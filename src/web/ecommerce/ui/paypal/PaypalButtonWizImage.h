#pragma once

#include "web/ecommerce/ui/ECommButtonWizImage.h"

class PaypalButtonWizard;

// The button image page of the PayPal wizard: the picture set of each kind,
// and Back, Next and Finish along the kind's sequence.
class PaypalButtonWizImage : public ECommButtonWizImage
{
    Q_OBJECT

public:
    explicit PaypalButtonWizImage(PaypalButtonWizard& wizard);

    // The set of the kind; "EcommConfigType" 1 in the installation's
    // settings gives the sets 9 to 14.
    int GetImageSet() const override;
    static int ImageSetOf(int kind, int configType);

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

private:
    PaypalButtonWizard& m_Wizard;
};
