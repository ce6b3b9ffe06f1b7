/*
 * Adds the two basket settings to the shared page for a merged item, and steers it by button kind.
 * The settings live in the wizard's fields: activation loads them into the boxes, and Check()
 * writes them back and to the registry when the user goes on or finishes.
 */
#include "web/ecommerce/ui/romancart/RomanButtonWizItemMerge.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLayout>
#include <QVBoxLayout>

#include "web/ecommerce/romancart/RomanKinds.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizItem.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

namespace {
using K = RomanKinds;
using W = RomanButtonWizard;
} // namespace

RomanButtonWizItemMerge::RomanButtonWizItemMerge(RomanButtonWizard& wizard)
    : ECommButtonWizItemMerge(wizard, IDD), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("RomanButtonWizItemMerge"));
}

BOOL RomanButtonWizItemMerge::OnInitDialog()
{
    const BOOL answer = ECommButtonWizItemMerge::OnInitDialog();
    auto* basket = new QVBoxLayout;
    m_pDisplayBasket = new QCheckBox(QStringLiteral("Display the shopping basket after adding items"), this);
    m_pClearBasket = new QCheckBox(QStringLiteral("Clear the basket before adding items"), this);
    basket->addWidget(m_pDisplayBasket);
    basket->addWidget(m_pClearBasket);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Basket:"), basket);
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertLayout(2, fields);
    m_pDisplayBasket->setChecked(m_Wizard.GetFields().m_Basket.display);
    m_pClearBasket->setChecked(m_Wizard.GetFields().m_Basket.clear);
    return answer;
}

UINT RomanButtonWizItemMerge::BackPage() const
{
    // A repeating area comes straight from the start page, without the image page.
    return m_Wizard.GetButtonKind() == K::RepeatingArea ? W::StartPage : W::ImagePage;
}

BOOL RomanButtonWizItemMerge::OnSetActive()
{
    ECommButtonWizItemMerge::OnSetActive();
    // For a repeating area this is the last page, so 0 is passed for no next page.
    const UINT next = m_Wizard.GetButtonKind() == K::RepeatingArea ? 0 : W::ExtraPage;
    m_Wizard.SetButtonsFor(BackPage(), next);
    // Loaded on each activation. Going back does not store the boxes, so ticks changed before Back
    // are replaced by the kept settings here.
    m_pDisplayBasket->setChecked(m_Wizard.GetFields().m_Basket.display);
    m_pClearBasket->setChecked(m_Wizard.GetFields().m_Basket.clear);
    return TRUE;
}

bool RomanButtonWizItemMerge::Check()
{
    // If the shared fields are refused, neither the basket settings nor the registry change.
    if (!ValidateAndStore())
        return false;
    RomanItemFields::Basket& basket = m_Wizard.GetFields().m_Basket;
    basket.clear = m_pClearBasket->isChecked();
    basket.display = m_pDisplayBasket->isChecked();
    RomanButtonWizItem::WriteBasket(basket.clear, basket.display);
    return true;
}

LRESULT RomanButtonWizItemMerge::OnWizardNext()
{
    // A repeating area has nowhere to go on to, so it stays here without checking anything.
    if (m_Wizard.GetButtonKind() == K::RepeatingArea || !Check())
        return -1;
    return static_cast<LRESULT>(W::ExtraPage);
}

LRESULT RomanButtonWizItemMerge::OnWizardBack()
{
    return static_cast<LRESULT>(BackPage());
}

BOOL RomanButtonWizItemMerge::OnWizardFinish()
{
    return Check() ? TRUE : FALSE;
}
