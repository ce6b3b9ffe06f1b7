#pragma once

#include "platform/mfc/CString.h"
#include "web/ecommerce/ECommButtonChoice.h"
#include "web/ecommerce/ECommFormLayoutChoice.h"
#include "web/ecommerce/ECommItemDescInfo.h"
#include "web/ecommerce/paypal/PaypalExtraInfoFields.h"
#include "web/ecommerce/paypal/PaypalItemFields.h"
#include "web/ecommerce/paypal/PaypalOptionFields.h"
#include "web/ecommerce/paypal/PaypalPaymentFields.h"
#include "web/ecommerce/paypal/PaypalQuantityFields.h"
#include "web/ecommerce/paypal/PaypalStartFields.h"
#include "web/ecommerce/paypal/PaypalSubscriptionFields.h"

class ECommActionInfo;
class HyperlinkTarget;
class NameValueList;

// Everything a PayPal button carries, page by page, and the field lists
// each kind of form, link and repeating form gets from it, in PayPal's
// order. Needs no window: the wizard's pages edit these values, and the
// merge writers run without them.
class PaypalButtonFields
{
public:
    PaypalStartFields m_Start;
    PaypalItemFields m_Item;
    PaypalQuantityFields m_Quantity;
    PaypalExtraInfoFields m_ExtraInfo;
    PaypalPaymentFields m_Payment;
    PaypalSubscriptionFields m_Subscription;
    PaypalOptionFields m_Options;
    // The item's picture and descriptions.
    ECommItemDescInfo m_Description;
    // From the encrypted button code.
    CString m_strEncrypted;
    CString m_strPictureUrl;
    // The button image and form layout pages' choices.
    ECommButtonChoice m_Button;
    ECommFormLayoutChoice m_Layout;

    int GetKind() const { return m_Start.m_nKind; }
    // A form of the kind can show its own item name and price: not for the
    // repeating kinds, nor when the customer gives them.
    bool CanShowItemName(int kind) const;
    bool CanShowPrice(int kind) const;

    // The action's description for the kind: the item name or the
    // subscription name goes into it.
    void BuildDescription(int kind, ECommActionInfo& action) const;

    // A new action record of PayPal's with the live checkout address.
    static void StartAction(ECommActionInfo& action);
    // The window PayPal opens in: "paypal" with the site's named window.
    static HyperlinkTarget GetTarget(bool namedWindow);

    // The parameters of a link of the kind into a fresh list, as a placed
    // link or button gets them.
    void WriteLinkFields(NameValueList& values, ECommActionInfo& action) const;
    // Start, item, quantity or subscription, extra and payment fields.
    void WriteLinkParameters(NameValueList& values, ECommActionInfo& action) const;
    // The hyperlink dialog's save into its own list: existing names stay
    // where they are.
    void SaveToLinkAction(NameValueList& values, ECommActionInfo& action) const;
    void LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action);

    // A form's fields up to its option fields, into a fresh list; the
    // controls and the option fields are the form builder's.
    void WriteFormFields(NameValueList& values, ECommActionInfo& action) const;
    // A repeating form's own fields.
    void WriteMergeFormFields(NameValueList& values, ECommActionInfo& action, const CString& currency) const;
    // A form's pages from its fields (the quantity box and options are
    // read from the form's controls by the caller).
    void LoadFromFormFields(const NameValueList& values, const ECommActionInfo& action);

    // A product record's columns.
    void LoadFromRecord(const NameValueList& record);
    void SaveToRecord(NameValueList& record) const;

private:
    // A fresh list and action with "bn" and the start page's fields.
    void BeginFormFields(NameValueList& values, ECommActionInfo& action) const;
};
