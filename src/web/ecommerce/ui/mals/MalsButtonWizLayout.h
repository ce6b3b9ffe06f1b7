#pragma once

#include "web/ecommerce/ui/ECommButtonWizLayout.h"

class MalsButtonWizard;

// The form layout page of the Mal's wizard: ten placeholder option
// controls at most, Back to the extra settings page, and Finish.
class MalsButtonWizLayout : public ECommButtonWizLayout
{
    Q_OBJECT

public:
    explicit MalsButtonWizLayout(MalsButtonWizard& wizard);

    int GetDummyOptionLimit() const override;

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

private:
    MalsButtonWizard& m_Wizard;
};
