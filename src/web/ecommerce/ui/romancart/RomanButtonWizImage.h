#pragma once

#include "web/ecommerce/ui/ECommButtonWizImage.h"

class RomanButtonWizard;

// The button image page of the RomanCart wizard: the picture set of the
// kind, and Back, Next and Finish along the kind's sequence.
class RomanButtonWizImage : public ECommButtonWizImage
{
    Q_OBJECT

public:
    explicit RomanButtonWizImage(RomanButtonWizard& wizard);

    // "View Cart" for the view-basket link, "Search" for the search form,
    // "Add To Cart" otherwise.
    int GetImageSet() const override;

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

private:
    UINT NextPage() const;

    RomanButtonWizard& m_Wizard;
};
