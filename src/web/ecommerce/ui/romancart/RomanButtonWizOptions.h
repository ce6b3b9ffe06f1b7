#pragma once

#include "web/ecommerce/ui/ECommButtonWizOptions.h"

class RomanButtonWizard;

// The RomanCart wizard's item options page: the nine option slots of the
// current item, the shared option dialogs with RomanCart's choice dialog,
// and Back and Next within the item loop.
class RomanButtonWizOptions : public ECommButtonWizOptions
{
    Q_OBJECT

public:
    explicit RomanButtonWizOptions(RomanButtonWizard& wizard);

    int GetMaxOptions() const override;
    ECommOptionInfo& GetOption(int item, int slot) override;
    bool IsPresent(int item, int slot) const override;
    void SetPresent(int item, int slot, bool present) override;
    bool EditFixedOption(ECommOptionInfo& option) override;
    bool EditEditBoxOption(ECommOptionInfo& option) override;
    bool EditMultipleOption(ECommOptionInfo& option) override;

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

private:
    RomanButtonWizard& m_Wizard;
};
