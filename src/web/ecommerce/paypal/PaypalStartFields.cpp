/*
 * Moves the button kind and the receiving account between the start page's values and a button's
 * fields and action record. The kind selects the "cmd" value and also the account's field: "alias"
 * for cancelling a subscription, "business" otherwise. Load and Save have to agree on that choice,
 * or a saved account would not be found again.
 */
#include "web/ecommerce/paypal/PaypalStartFields.h"

#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "web/ecommerce/paypal/PaypalKinds.h"

void PaypalStartFields::Load(const NameValueList& values, const ECommActionInfo& action)
{
    m_nKind = action.m_nButtonType;
    m_bUseSiteDefault = action.m_bPaypalUseDefaultEmail;
    // With the site's default account in use, m_strAccount keeps whatever it held before.
    if (!m_bUseSiteDefault)
        m_strAccount =
            values.GetValue(m_nKind == PaypalKinds::CancelSubscriptionLink ? u"alias" : u"business");
}

void PaypalStartFields::WriteCommand(int kind, NameValueList& values)
{
    switch (kind) {
    case PaypalKinds::CartForm:
    case PaypalKinds::CartLink:
    case PaypalKinds::RepeatingCartForm:
    case PaypalKinds::RepeatingCartLink:
        values.SetValue(u"cmd", u"_cart");
        break;
    case PaypalKinds::ViewCartLink:
        values.SetValue(u"cmd", u"_cart");
        values.SetValue(u"display", u"1");
        break;
    case PaypalKinds::SubscriptionForm:
    case PaypalKinds::SubscriptionLink:
        values.SetValue(u"cmd", u"_xclick-subscriptions");
        break;
    case PaypalKinds::CancelSubscriptionLink:
        values.SetValue(u"cmd", u"_subscr-find");
        break;
    // These kinds set no "cmd", and one already in the list stays there.
    case PaypalKinds::EncryptedButton:
    case PaypalKinds::RepeatingArea:
    case PaypalKinds::CodeFragment:
        break;
    default:
        // The remaining kinds up to RepeatingCartLink share "_xclick". A negative kind or one
        // numbered above that writes nothing, so a kind added at the end of the range needs its
        // own case.
        if (kind >= 0 && kind <= PaypalKinds::RepeatingCartLink)
            values.SetValue(u"cmd", u"_xclick");
        break;
    }
}

void PaypalStartFields::Save(NameValueList& values, ECommActionInfo& action) const
{
    action.m_bPaypalUseDefaultEmail = m_bUseSiteDefault;
    action.m_nButtonType = m_nKind;
    WriteCommand(m_nKind, values);
    // The account is written even when the site default is chosen; the flag in the action records
    // that choice.
    if (m_nKind == PaypalKinds::CancelSubscriptionLink)
        values.SetValue(u"alias", m_strAccount);
    else if (m_nKind != PaypalKinds::EncryptedButton && m_nKind != PaypalKinds::CodeFragment)
        values.SetValue(u"business", m_strAccount);
}
