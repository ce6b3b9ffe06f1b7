#pragma once

#include "web/ecommerce/ui/ECommButtonWizLayout.h"

class RomanButtonWizard;

// The form layout page of the RomanCart wizard: nine placeholder option
// controls at most, the name and price labels of every item in use (mixed
// when the items differ), Back to the extra information page, and Finish.
class RomanButtonWizLayout : public ECommButtonWizLayout
{
    Q_OBJECT

public:
    explicit RomanButtonWizLayout(RomanButtonWizard& wizard);

    int GetDummyOptionLimit() const override;
    // Which items have their labels, then the form's layout kind.
    void LoadFromRomanForm(ECommArea& area, ECommObjectVisitor& items);

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

private:
    RomanButtonWizard& m_Wizard;
};
