/*
 * Composes the field lists and action of a PayPal button from the values of the wizard's pages,
 * and reads them back. The kind held by the start page decides which pages take part, so the load
 * methods read that page before they ask for the kind. Writers for a new button or form clear the
 * list and reset the action, while SaveToLinkAction updates what it is given. The record methods
 * cover just the item, description, options and quantity.
 */
#include "web/ecommerce/paypal/PaypalButtonFields.h"

#include "model/HyperlinkTarget.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "web/ecommerce/paypal/PaypalKinds.h"

namespace {

using K = PaypalKinds;

// Donations carry no weight, whatever an earlier item left behind.
PaypalItemFields ItemOfKind(const PaypalItemFields& item, int kind)
{
    // The changes go into a copy, so the page's own values survive a switch to another kind and
    // back.
    PaypalItemFields written(item);
    if (kind == K::DonationForm || kind == K::DonationLink)
        written.m_bHasWeight = false;
    // In a cart the name and amount come from the item, so the customer's choices are switched
    // off.
    if (K::IsCartKind(kind)) {
        written.m_bCustomerNamesItem = false;
        written.m_bCustomerSetsAmount = false;
    }
    return written;
}

} // namespace

bool PaypalButtonFields::CanShowItemName(int kind) const
{
    // All three conditions must hold: a kind that is not a database kind, a name not left to the
    // customer, and text to show.
    return !PaypalKinds::IsDatabaseKind(kind) && !m_Item.m_bCustomerNamesItem && !m_Item.m_strName.IsEmpty();
}

bool PaypalButtonFields::CanShowPrice(int kind) const
{
    return !PaypalKinds::IsDatabaseKind(kind) && !m_Item.m_bCustomerSetsAmount && !m_Item.m_strPrice.IsEmpty();
}

void PaypalButtonFields::BuildDescription(int kind, ECommActionInfo& action) const
{
    // Subscriptions keep their name on a page of their own; the other kinds use the item's.
    const CString& name = kind == K::SubscriptionForm || kind == K::SubscriptionLink
                              ? m_Subscription.m_strName
                              : m_Item.m_strName;
    K::BuildDescription(kind, name, action);
}

void PaypalButtonFields::StartAction(ECommActionInfo& action)
{
    // Assigning a new action drops whatever an earlier kind had set, so the provider and address
    // must follow it.
    action = ECommActionInfo();
    action.m_nProvider = ECommActionInfo::PayPal;
    action.m_strScriptUrl = ECommProviderHosts::PaypalLiveUrl();
}

HyperlinkTarget PaypalButtonFields::GetTarget(bool namedWindow)
{
    return namedWindow ? HyperlinkTarget(HyperlinkTarget::Named, u"paypal") : HyperlinkTarget();
}

void PaypalButtonFields::WriteLinkFields(NameValueList& values, ECommActionInfo& action) const
{
    values.RemoveAll();
    StartAction(action);
    const int kind = GetKind();
    BuildDescription(kind, action);
    // Saved here for the kinds that get no further parameters, such as ViewCartLink. For the four
    // kinds below, WriteLinkParameters saves the start page again, because it also has to work
    // when called on its own.
    m_Start.Save(values, action);
    if (kind == K::BuyNowLink || kind == K::CartLink || kind == K::DonationLink ||
        kind == K::SubscriptionLink)
        WriteLinkParameters(values, action);
}

void PaypalButtonFields::WriteLinkParameters(NameValueList& values, ECommActionInfo& action) const
{
    action.m_nProvider = ECommActionInfo::PayPal;
    const int kind = GetKind();
    m_Start.Save(values, action);
    if (kind == K::BuyNowLink || kind == K::CartLink) {
        ItemOfKind(m_Item, kind).Save(values);
        // A link has no box: its quantity always goes with it.
        PaypalQuantityFields quantity(m_Quantity);
        quantity.m_bEditBoxOnPage = false;
        quantity.Save(values, kind);
    } else if (kind == K::DonationLink) {
        ItemOfKind(m_Item, kind).Save(values);
    } else if (kind == K::SubscriptionLink) {
        m_Subscription.Save(values);
    }
    // Reached for the repeating link kinds as well, which match no branch above and so get only
    // the start, extra and payment fields.
    m_ExtraInfo.Save(values, kind);
    m_Payment.Save(values, action);
}

void PaypalButtonFields::SaveToLinkAction(NameValueList& values, ECommActionInfo& action) const
{
    // Neither the list nor the action is cleared here, so entries that the pages do not write are
    // kept.
    action.m_nProvider = ECommActionInfo::PayPal;
    const int kind = GetKind();
    BuildDescription(kind, action);
    switch (kind) {
    case K::BuyNowLink:
    case K::CartLink:
    case K::DonationLink:
    case K::SubscriptionLink:
    case K::RepeatingBuyNowLink:
    case K::RepeatingCartLink:
        WriteLinkParameters(values, action);
        break;
    // These links sell no item, so the start page's fields are enough for them.
    case K::ViewCartLink:
    case K::CancelSubscriptionLink:
        m_Start.Save(values, action);
        break;
    default:
        break;
    }
}

void PaypalButtonFields::LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action)
{
    // GetKind reads the start page, so this load has to come before the kind is used.
    m_Start.Load(values, action);
    const int kind = GetKind();
    if (kind == K::BuyNowLink || kind == K::CartLink) {
        m_Item.Load(values, K::IsCartKind(kind));
        // Matches WriteLinkParameters, which writes a link's quantity with the box off; a box
        // setting left from a form must not affect the load.
        m_Quantity.m_bEditBoxOnPage = false;
        m_Quantity.Load(values, kind);
    } else if (K::IsMergeFormKind(kind)) {
        m_Quantity.Load(values, kind);
    } else if (kind == K::DonationLink) {
        m_Item.Load(values, false);
    } else if (kind == K::SubscriptionLink) {
        m_Subscription.Load(values);
    }
    m_ExtraInfo.Load(values);
    m_Payment.Load(values, action);
}

void PaypalButtonFields::BeginFormFields(NameValueList& values, ECommActionInfo& action) const
{
    // The order matters: StartAction replaces the whole action, so the description and the start
    // page's values can only go in after it.
    values.RemoveAll();
    StartAction(action);
    BuildDescription(GetKind(), action);
    values.SetValue(u"bn", K::GetBuildNotation());
    m_Start.Save(values, action);
}

void PaypalButtonFields::WriteFormFields(NameValueList& values, ECommActionInfo& action) const
{
    BeginFormFields(values, action);
    const int kind = GetKind();
    switch (kind) {
    case K::BuyNowForm:
    case K::CartForm:
        ItemOfKind(m_Item, kind).Save(values);
        m_Quantity.Save(values, kind);
        break;
    case K::DonationForm:
        ItemOfKind(m_Item, kind).Save(values);
        break;
    case K::SubscriptionForm:
        m_Subscription.Save(values);
        break;
    case K::EncryptedButton:
        values.SetValue(u"encrypted", m_strEncrypted);
        // An encrypted button leaves early, so no extra or payment fields are written beside its
        // encrypted value.
        return;
    default:
        break;
    }
    m_ExtraInfo.Save(values, kind);
    m_Payment.Save(values, action);
}

void PaypalButtonFields::WriteMergeFormFields(NameValueList& values, ECommActionInfo& action,
                                              const CString& currency) const
{
    BeginFormFields(values, action);
    // The currency is the caller's, set after the start page's fields are in the list.
    values.SetValue(u"currency_code", currency);
    m_ExtraInfo.Save(values, GetKind());
    m_Payment.Save(values, action);
}

void PaypalButtonFields::LoadFromFormFields(const NameValueList& values, const ECommActionInfo& action)
{
    m_Start.Load(values, action);
    const int kind = GetKind();
    // Item and quantity are loaded whatever the kind; only the subscription and the encrypted
    // value depend on it.
    m_Item.Load(values, K::IsCartKind(kind));
    m_Quantity.Load(values, kind);
    m_ExtraInfo.Load(values);
    m_Payment.Load(values, action);
    if (kind == K::SubscriptionForm)
        m_Subscription.Load(values);
    if (kind == K::EncryptedButton)
        m_strEncrypted = values.GetValue(u"encrypted");
}

void PaypalButtonFields::LoadFromRecord(const NameValueList& record)
{
    // The start, extra, payment and subscription pages are left untouched, so reading another
    // product keeps the button's common settings.
    m_Item.LoadFromRecord(record);
    m_Description.LoadFromNameValueList(record);
    m_Options.LoadFromRecord(record);
    m_Quantity.LoadFromRecord(record);
}

void PaypalButtonFields::SaveToRecord(NameValueList& record) const
{
    m_Item.SaveToRecord(record);
    m_Description.SaveToNameValueList(record);
    m_Options.SaveToRecord(record);
    m_Quantity.SaveToRecord(record);
}
