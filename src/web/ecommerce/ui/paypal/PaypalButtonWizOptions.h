#pragma once

#include "web/ecommerce/ui/ECommButtonWizOptions.h"

class PaypalButtonWizard;

// The PayPal wizard's item options page: the button's option slots, the
// PayPal option dialogs, and Back and Next along the kind's sequence.
class PaypalButtonWizOptions : public ECommButtonWizOptions
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_ONE_PRICE_CHANGE = 7663,
        IDS_NO_PRICE = 7664,
    };

    explicit PaypalButtonWizOptions(PaypalButtonWizard& wizard);

    // A PayPal button sells one item: every index is its.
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

    // At most one price-changing option, and an item that sells needs a
    // price from somewhere; false (the message shown) keeps the page.
    bool CheckOptions();

private:
    PaypalButtonWizard& m_Wizard;
};
