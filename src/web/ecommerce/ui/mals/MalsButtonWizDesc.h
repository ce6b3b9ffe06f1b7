#pragma once

#include "web/ecommerce/ui/ECommButtonWizDesc.h"

class MalsButtonWizard;

// The item description page of the Mal's wizard: each item its own
// record, kept with the item so the form builder finds it without the page;
// Back to the item details, Next to the item's options.
class MalsButtonWizDesc : public ECommButtonWizDesc
{
    Q_OBJECT

public:
    explicit MalsButtonWizDesc(MalsButtonWizard& wizard);

    ECommItemDescInfo& GetDescInfo(int item) override;

    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

private:
    MalsButtonWizard& m_Wizard;
};
