#pragma once

#include "web/ecommerce/ui/ECommButtonWizDesc.h"

class RomanButtonWizard;

// The item description page of the RomanCart wizard: each item its own
// record, kept with the item so the form builder finds it without the page;
// Back to the item details, Next to the item's options.
class RomanButtonWizDesc : public ECommButtonWizDesc
{
    Q_OBJECT

public:
    explicit RomanButtonWizDesc(RomanButtonWizard& wizard);

    ECommItemDescInfo& GetDescInfo(int item) override;

    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

private:
    RomanButtonWizard& m_Wizard;
};
