/*
 * Sorts button kinds into groups and produces the description of a kind from resource strings. The
 * group tests are plain switches over the kind number, and a number they do not list gets false.
 * GetDescription picks a string id first and then fills in the item name for the kinds that show
 * one.
 */
#include "web/ecommerce/paypal/PaypalKinds.h"

#include "model/links/ECommActionInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

bool PaypalKinds::IsLinkKind(int kind)
{
    switch (kind) {
    case BuyNowLink:
    case CartLink:
    case ViewCartLink:
    case DonationLink:
    case SubscriptionLink:
    case CancelSubscriptionLink:
    case RepeatingBuyNowLink:
    case RepeatingCartLink:
        return true;
    default:
        return false;
    }
}

bool PaypalKinds::HasNoTextButton(int kind)
{
    // CartLink is the one link kind for which this is false.
    return IsLinkKind(kind) && kind != CartLink;
}

bool PaypalKinds::AllowsQuestion(int kind)
{
    // Buy now and donation kinds qualify, the repeating buy now ones included; cart and
    // subscription kinds do not. PaypalExtraInfoFields::Save relies on this before it writes a
    // question.
    switch (kind) {
    case BuyNowForm:
    case BuyNowLink:
    case DonationForm:
    case DonationLink:
    case RepeatingBuyNowForm:
    case RepeatingBuyNowLink:
        return true;
    default:
        return false;
    }
}

CString PaypalKinds::GetDescription(int kind, const CString& name)
{
    UINT id = 0;
    bool named = false;
    // Only the kinds that set named get the item name put into their text; the repeating kinds
    // return theirs as loaded.
    switch (kind) {
    case BuyNowForm:
    case BuyNowLink:
        id = IDS_BUY;
        named = true;
        break;
    case CartForm:
    case CartLink:
        id = IDS_ADD_TO_CART;
        named = true;
        break;
    case ViewCartLink:
        id = IDS_VIEW_CART;
        break;
    case DonationForm:
    case DonationLink:
        id = IDS_DONATE;
        break;
    case SubscriptionForm:
    case SubscriptionLink:
        id = IDS_SUBSCRIBE;
        named = true;
        break;
    case CancelSubscriptionLink:
        id = IDS_UNSUBSCRIBE;
        break;
    case EncryptedButton:
        id = IDS_ENCRYPTED;
        break;
    case RepeatingBuyNowForm:
        id = IDS_REPEATING_BUY_NOW;
        break;
    case RepeatingCartForm:
        id = IDS_REPEATING_CART;
        break;
    case RepeatingBuyNowLink:
        id = IDS_REPEATING_BUY_NOW_LINK;
        break;
    case RepeatingCartLink:
        id = IDS_REPEATING_CART_LINK;
        break;
    default:
        // Returning here keeps an id of 0 from reaching LoadResString.
        return CString();
    }
    const CString text = LoadResString(id);
    if (!named)
        return text;
    CString shown = name;
    // For buy now and cart kinds an empty name stays empty, so "%s" simply disappears.
    if (shown.IsEmpty() && (kind == SubscriptionForm || kind == SubscriptionLink))
        shown = LoadResString(IDS_ITEM);
    // The name goes in as a value, never as part of the format.
    CString result(text);
    // If the text is "Buy %s" and the name "50% off", the result is "Buy 50% off".
    result.Replace(CString(u"%s"), shown);
    return result;
}

void PaypalKinds::BuildDescription(int kind, const CString& name, ECommActionInfo& action)
{
    action.m_strDescription = GetDescription(kind, name);
}

CString PaypalKinds::GetBuildNotation()
{
    return LoadResString(IDS_BUILD_NOTATION);
}
