#pragma once

#include "web/forms/ui/WebFormComboboxListCtrl.h"

// The choices of a product option: the form list, opening the item dialog
// of the option's cart.
class ECommOptionListCtrl : public WebFormComboboxListCtrl
{
    Q_OBJECT

public:
    explicit ECommOptionListCtrl(QWidget* parent = nullptr) : WebFormComboboxListCtrl(parent) {}

    int GetProvider() const { return m_nProvider; }
    void SetProvider(int provider) { m_nProvider = provider; }

    // PayPal's item dialog adds the price; the other carts' own dialogs
    // come with their wizards, until then the form's dialog serves.
    WebFormComboBoxItemDlg* CreateItemDialog(bool option, QWidget* parent) override;

private:
    int m_nProvider = 0;
};
