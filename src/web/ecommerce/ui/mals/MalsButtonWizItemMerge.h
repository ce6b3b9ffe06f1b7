#pragma once

#include <vector>

#include "web/ecommerce/ui/ECommButtonWizItemMerge.h"

class MalsButtonWizard;
class QComboBox;

// The Mal's wizard's item details page for repeating forms and areas: the
// product database, the cart currency and the symbol the form shows
// prices with (a repeating area shows none).
class MalsButtonWizItemMerge : public ECommButtonWizItemMerge
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20248,
    };

    explicit MalsButtonWizItemMerge(MalsButtonWizard& wizard);

    QComboBox* GetCurrencyCodeBox() const { return m_pCurrencyCode; }
    QComboBox* GetCurrencySymbolBox() const { return m_pCurrencySymbol; }

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    // The database is there; then the currency is taken and remembered.
    bool Check();
    UINT BackPage() const;
    bool EndsHere() const;

    MalsButtonWizard& m_Wizard;
    QComboBox* m_pCurrencyCode = nullptr;
    QComboBox* m_pCurrencySymbol = nullptr;
    std::vector<QWidget*> m_SymbolControls;
};
