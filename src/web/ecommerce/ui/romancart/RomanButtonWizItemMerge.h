#pragma once

#include "web/ecommerce/ui/ECommButtonWizItemMerge.h"

class RomanButtonWizard;
class QCheckBox;

// The RomanCart wizard's item details page for repeating forms and areas:
// the product database and what the basket does when a product is added.
class RomanButtonWizItemMerge : public ECommButtonWizItemMerge
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20421,
    };

    explicit RomanButtonWizItemMerge(RomanButtonWizard& wizard);

    QCheckBox* GetDisplayBasketBox() const { return m_pDisplayBasket; }
    QCheckBox* GetClearBasketBox() const { return m_pClearBasket; }

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    // The database is there; then the basket settings are taken and
    // remembered for the next run.
    bool Check();
    UINT BackPage() const;

    RomanButtonWizard& m_Wizard;
    QCheckBox* m_pDisplayBasket = nullptr;
    QCheckBox* m_pClearBasket = nullptr;
};
