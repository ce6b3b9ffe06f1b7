/*
 * Keeps the address setting and the customer question in step with a field list. Save writes or
 * strips the fields by button kind, while Load ignores the kind and goes by the stored values
 * alone.
 */
#include "web/ecommerce/paypal/PaypalExtraInfoFields.h"

#include "model/forms/NameValueList.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/paypal/PaypalKinds.h"

bool PaypalExtraInfoFields::WritesFields(int kind)
{
    // Accepts 0 to 8 without 4, and 11 to 14, so it depends on the numeric order of the enum.
    return (kind >= PaypalKinds::BuyNowForm && kind <= PaypalKinds::SubscriptionLink &&
            kind != PaypalKinds::ViewCartLink) ||
           (kind >= PaypalKinds::RepeatingBuyNowForm && kind <= PaypalKinds::RepeatingCartLink);
}

void PaypalExtraInfoFields::Save(NameValueList& values, int kind) const
{
    if (!WritesFields(kind)) {
        values.RemoveValue(u"no_shipping");
        values.RemoveValue(u"no_note");
        values.RemoveValue(u"cn");
        return;
    }
    values.SetValue(u"no_shipping", ECommNumberText::FormatCount(m_nAddress));
    if (PaypalKinds::AllowsQuestion(kind) && !m_strQuestion.IsEmpty()) {
        values.SetValue(u"cn", m_strQuestion);
        values.SetValue(u"no_note", u"0");
    } else {
        values.SetValue(u"no_note", u"1");
    }
}

void PaypalExtraInfoFields::Load(const NameValueList& values)
{
    m_nAddress = ECommNumberText::IntegerValue(values.GetValue(u"no_shipping").ToQString());
    // An unknown setting such as 3 falls back to 0, prompted.
    if (m_nAddress < 0 || m_nAddress > 2)
        m_nAddress = 0;
    // The question counts only beside a no_note of "0", the pair Save writes for it.
    m_strQuestion = values.GetValue(u"no_note") == CString(u"0") ? values.GetValue(u"cn") : CString();
}
