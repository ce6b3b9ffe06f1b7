/*
 * Leads the image page along a sequence that depends on the button kind. NextPage() is the one
 * place that decides what follows, and both the wizard's buttons and OnWizardNext() go by it.
 */
#include "web/ecommerce/ui/romancart/RomanButtonWizImage.h"

#include "web/ecommerce/romancart/RomanKinds.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

namespace {
using K = RomanKinds;
using W = RomanButtonWizard;
} // namespace

RomanButtonWizImage::RomanButtonWizImage(RomanButtonWizard& wizard)
    : ECommButtonWizImage(wizard, wizard.GetFields().m_Button), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("RomanButtonWizImage"));
}

int RomanButtonWizImage::GetImageSet() const
{
    switch (m_Wizard.GetButtonKind()) {
    case K::ViewBasketLink:
        return 1;
    case K::SearchForm:
        return 2;
    default:
        return 0;
    }
}

UINT RomanButtonWizImage::NextPage() const
{
    switch (m_Wizard.GetButtonKind()) {
    case K::AddForm:
    case K::AddLink:
        return W::ItemPage;
    case K::SearchForm:
        return W::SearchPage;
    case K::RepeatingForm:
        return W::MergeItemPage;
    // Other kinds, such as the view-basket link, have no page after this one.
    default:
        return 0;
    }
}

BOOL RomanButtonWizImage::OnSetActive()
{
    ECommButtonWizImage::OnSetActive();
    // Runs after the base's activation, so the buttons end up set for this kind.
    m_Wizard.SetButtonsFor(W::StartPage, NextPage());
    return TRUE;
}

LRESULT RomanButtonWizImage::OnWizardNext()
{
    const UINT next = NextPage();
    // With no next page, -1 is returned before anything is validated or stored.
    return next != 0 && ValidateAndStore() ? static_cast<LRESULT>(next) : -1;
}

LRESULT RomanButtonWizImage::OnWizardBack()
{
    return static_cast<LRESULT>(W::StartPage);
}

BOOL RomanButtonWizImage::OnWizardFinish()
{
    return ValidateAndStore() ? TRUE : FALSE;
}
