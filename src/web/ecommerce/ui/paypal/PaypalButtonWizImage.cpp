/*
 * Picks the button pictures that suit the wizard's current kind and moves along that kind's page
 * sequence. Next and Finish both validate and store the image choice first, and Back does not.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizImage.h"

#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/ui/ECommConfigWizard.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"

namespace {
using K = PaypalKinds;
} // namespace

PaypalButtonWizImage::PaypalButtonWizImage(PaypalButtonWizard& wizard)
    : ECommButtonWizImage(wizard, wizard.GetFields().m_Button), m_Wizard(wizard)
{
}

int PaypalButtonWizImage::ImageSetOf(int kind, int configType)
{
    // Config type 1 moves each set up by six: a buy now kind gives 3 + 6 = 9 and a subscription
    // cancel link 8 + 6 = 14. The default case returns 0 without the shift.
    const int shift = configType == 1 ? 6 : 0;
    switch (kind) {
    case K::BuyNowForm:
    case K::BuyNowLink:
    case K::RepeatingBuyNowForm:
    case K::RepeatingBuyNowLink:
        return 3 + shift;
    case K::CartForm:
    case K::CartLink:
    case K::RepeatingCartForm:
    case K::RepeatingCartLink:
        return 4 + shift;
    case K::ViewCartLink:
        return 5 + shift;
    case K::DonationForm:
    case K::DonationLink:
        return 6 + shift;
    case K::SubscriptionForm:
    case K::SubscriptionLink:
        return 7 + shift;
    case K::CancelSubscriptionLink:
        return 8 + shift;
    default:
        return 0;
    }
}

int PaypalButtonWizImage::GetImageSet() const
{
    return ImageSetOf(m_Wizard.GetKind(), ECommConfigWizard::GetConfigType());
}

BOOL PaypalButtonWizImage::OnSetActive()
{
    const int kind = m_Wizard.GetKind();
    // Returning FALSE from OnSetActive makes a property sheet pass over the page. The upper bound
    // relies on RepeatingCartLink being the highest kind with an image, so a kind numbered above
    // it is refused here.
    if (kind == K::EncryptedButton || kind < 0 || kind > K::RepeatingCartLink)
        return FALSE;
    ECommButtonWizImage::OnSetActive();
    m_Wizard.SetButtonsFor(IDD);
    return TRUE;
}

LRESULT PaypalButtonWizImage::OnWizardNext()
{
    return ValidateAndStore() ? static_cast<LRESULT>(m_Wizard.GetNextPage(IDD)) : -1;
}

LRESULT PaypalButtonWizImage::OnWizardBack()
{
    return static_cast<LRESULT>(m_Wizard.GetPreviousPage(IDD));
}

BOOL PaypalButtonWizImage::OnWizardFinish()
{
    return ValidateAndStore() ? TRUE : FALSE;
}
