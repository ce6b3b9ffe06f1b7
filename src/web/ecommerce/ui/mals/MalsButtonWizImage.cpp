/*
 * Fits the shared button image page into the Mal's wizard by choosing its picture set and its
 * neighbours from the button kind. NextPage decides the way forward for both the wizard buttons
 * and OnWizardNext, so the two agree.
 */
#include "web/ecommerce/ui/mals/MalsButtonWizImage.h"

#include "web/ecommerce/mals/MalsKinds.h"
#include "web/ecommerce/ui/mals/MalsButtonWizard.h"

namespace {
using K = MalsKinds;
using W = MalsButtonWizard;
} // namespace

MalsButtonWizImage::MalsButtonWizImage(MalsButtonWizard& wizard)
    : ECommButtonWizImage(wizard, wizard.GetFields().m_Button), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("MalsButtonWizImage"));
}

int MalsButtonWizImage::GetImageSet() const
{
    return m_Wizard.GetButtonKind() == K::ViewBasketLink ? 1 : 0;
}

UINT MalsButtonWizImage::NextPage() const
{
    switch (m_Wizard.GetButtonKind()) {
    case K::AddForm:
    case K::AddLink:
        return W::ItemPage;
    case K::RepeatingForm:
        return W::MergeItemPage;
    default:
        // Kinds not listed have no page after this one.
        return 0;
    }
}

BOOL MalsButtonWizImage::OnSetActive()
{
    ECommButtonWizImage::OnSetActive();
    // Comes after the base class call so that the buttons set for this kind are the ones that
    // stand.
    m_Wizard.SetButtonsFor(W::StartPage, NextPage());
    return TRUE;
}

LRESULT MalsButtonWizImage::OnWizardNext()
{
    const UINT next = NextPage();
    // The page number is tested first, so a kind with nothing to follow neither validates nor
    // stores here.
    return next != 0 && ValidateAndStore() ? static_cast<LRESULT>(next) : -1;
}

LRESULT MalsButtonWizImage::OnWizardBack()
{
    return static_cast<LRESULT>(W::StartPage);
}

BOOL MalsButtonWizImage::OnWizardFinish()
{
    return ValidateAndStore() ? TRUE : FALSE;
}
