#pragma once

#include "platform/mfc/CString.h"
#include "web/ecommerce/ui/ECommOptionMultipleDlg.h"

class QCheckBox;

// The shared multiple-option dialog with a check box that makes the option
// change the price: ticking it gives every choice the product's price
// (":price" after its value) and edits the choices with the provider's
// item dialog; clearing it, once the user agrees, cuts every value at its
// first ":".
class ECommPricedMultipleDlg : public ECommOptionMultipleDlg
{
public:
    ECommPricedMultipleDlg(ECommOptionInfo& option, int provider, const QString& checkText,
                           UINT removeMessage, const CString& defaultPrice, QWidget* parent = nullptr);

    QCheckBox* GetChangesPriceBox() const { return m_pChangesPrice; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnChangesPrice();
    void UseItemDialog();

    ECommOptionInfo& m_Option;
    int m_nProvider;
    QString m_strCheckText;
    UINT m_nRemoveMessage;
    CString m_strDefaultPrice;
    QCheckBox* m_pChangesPrice = nullptr;
};
