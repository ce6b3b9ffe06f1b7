/*
 * Adds a currency choice to the shared database merge page and connects it to the PayPal wizard's
 * sequence. The index lives in m_nCurrency, so it can be loaded from a merge form before the combo
 * box exists. Next and Finish both go through Check, which saves the index to the registry and to
 * the item fields.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizItemMerge.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLayout>

#include "web/ecommerce/ECommCurrencyTable.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizItem.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"

PaypalButtonWizItemMerge::PaypalButtonWizItemMerge(PaypalButtonWizard& wizard)
    : ECommButtonWizItemMerge(wizard, IDD), m_Wizard(wizard), m_nCurrency(PaypalButtonWizItem::ReadCurrencyIndex())
{
    setObjectName(QStringLiteral("PaypalButtonWizItemMerge"));
}

BOOL PaypalButtonWizItemMerge::OnInitDialog()
{
    const BOOL answer = ECommButtonWizItemMerge::OnInitDialog();
    auto* fields = new QFormLayout;
    m_pCurrency = new QComboBox(this);
    m_pCurrency->setObjectName(QString::number(IDC_CURRENCY));
    PaypalButtonWizItem::FillCurrencies(m_pCurrency);
    m_pCurrency->setCurrentIndex(m_nCurrency);
    fields->addRow(QStringLiteral("Prices in the database are in this currency:"), m_pCurrency);
    // Position 1 puts the currency row after the first entry of the layout that the base class
    // built, so that base call has to come first.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertLayout(1, fields);
    return answer;
}

BOOL PaypalButtonWizItemMerge::OnSetActive()
{
    ECommButtonWizItemMerge::OnSetActive();
    m_Wizard.SetButtonsFor(IDD);
    return TRUE;
}

bool PaypalButtonWizItemMerge::Check()
{
    // The base page's entries are stored first; if they fail, neither the registry nor the item
    // fields receive the new currency.
    if (!ValidateAndStore())
        return false;
    m_nCurrency = m_pCurrency->currentIndex();
    PaypalButtonWizItem::WriteCurrencyIndex(m_nCurrency);
    // Repeating forms take their prices' currency from the item fields.
    m_Wizard.GetFields().m_Item.m_nCurrency = m_nCurrency;
    return true;
}

LRESULT PaypalButtonWizItemMerge::OnWizardNext()
{
    return Check() ? static_cast<LRESULT>(m_Wizard.GetNextPage(IDD)) : -1;
}

LRESULT PaypalButtonWizItemMerge::OnWizardBack()
{
    return static_cast<LRESULT>(m_Wizard.GetPreviousPage(IDD));
}

BOOL PaypalButtonWizItemMerge::OnWizardFinish()
{
    return Check() ? TRUE : FALSE;
}

void PaypalButtonWizItemMerge::LoadFromPaypalMergeForm(ECommMergeForm& form)
{
    LoadFromMergeForm(form);
    const int currency = ECommCurrencyTable::FindCurrency(form.m_strCurrency);
    // A negative result means the form's currency is not in the table, and the first entry is used
    // instead.
    m_nCurrency = currency < 0 ? 0 : currency;
    // Before OnInitDialog there is no box to update; it will take its selection from m_nCurrency
    // when it is created.
    if (m_pCurrency)
        m_pCurrency->setCurrentIndex(m_nCurrency);
}
