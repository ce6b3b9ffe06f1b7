/*
 * Chooses the dialog for one choice by the list's provider, which must therefore be set before a
 * choice is added or edited.
 */
#include "web/ecommerce/ui/ECommOptionListCtrl.h"

#include "model/links/ECommActionInfo.h"
#include "web/ecommerce/ui/mals/MalsComboBoxItemDlg.h"
#include "web/ecommerce/ui/paypal/PaypalComboBoxItemDlg.h"
#include "web/ecommerce/ui/romancart/RomanComboBoxItemDlg.h"

WebFormComboBoxItemDlg* ECommOptionListCtrl::CreateItemDialog(bool option, QWidget* parent)
{
    if (option && m_nProvider == ECommActionInfo::PayPal)
        return new PaypalComboBoxItemDlg(parent);
    if (option && m_nProvider == ECommActionInfo::Roman)
        return new RomanComboBoxItemDlg(parent);
    if (option && m_nProvider == ECommActionInfo::Mals)
        return new MalsComboBoxItemDlg(parent);
    // Serves entries that are not options, whatever the provider, and options of any provider not
    // matched above.
    return WebFormComboboxListCtrl::CreateItemDialog(option, parent);
}
