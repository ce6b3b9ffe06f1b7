#pragma once

#include "web/ecommerce/ui/ECommButtonWizOptions.h"

class MalsButtonWizard;

// The Mal's wizard's item options page: the ten option slots of the
// current product, the shared option dialogs with the Mal's multiple
// option dialog, and Back and Next within the item loop.
class MalsButtonWizOptions : public ECommButtonWizOptions
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_ONE_PRICE_CHANGE = 7628,
        IDS_NAME_OR_OPTION = 7729,
    };

    explicit MalsButtonWizOptions(MalsButtonWizard& wizard);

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
    // A product without a name needs an option; one price-changing option
    // at most.
    bool CheckOptions();
    UINT BackPage() const;

    MalsButtonWizard& m_Wizard;
};
