#pragma once

#include "web/ecommerce/ui/ECommButtonWizImage.h"

class MalsButtonWizard;

// The button image page of the Mal's wizard: the picture set of the kind,
// and Back, Next and Finish along the kind's sequence.
class MalsButtonWizImage : public ECommButtonWizImage
{
    Q_OBJECT

public:
    explicit MalsButtonWizImage(MalsButtonWizard& wizard);

    // "View Cart" for the view-basket link, "Add To Cart" otherwise.
    int GetImageSet() const override;

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

private:
    UINT NextPage() const;

    MalsButtonWizard& m_Wizard;
};
