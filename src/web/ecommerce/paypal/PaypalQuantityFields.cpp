/*
 * Keeps the quantity and the three optional charges of a button, and moves them between a form's
 * field list, a database record and typed text. An empty optional means no charge, which is not
 * the same as a charge of 0. The kind matters only for form fields, where it decides about "add"
 * and "undefined_quantity"; the record functions do without it.
 */
#include "web/ecommerce/paypal/PaypalQuantityFields.h"

#include "model/forms/NameValueList.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/paypal/PaypalRecordColumns.h"

namespace {

void SetCharge(NameValueList& values, const CString& name, const std::optional<double>& charge)
{
    // A missing charge writes nothing, while a charge of 0 is written as an amount.
    if (charge)
        values.SetValue(name, ECommNumberText::FormatMoney(*charge));
}

std::optional<double> LoadCharge(const NameValueList& values, const CString& name, bool emptyIsNone)
{
    CString text;
    // A record may hold an empty column for no charge, so its callers pass true here. For form
    // fields the missing field is the sign, and an empty text goes on to the number check.
    if (!values.GetValue(name, text) || (emptyIsNone && text.IsEmpty()))
        return std::nullopt;
    double amount = 0.0;
    // A stored charge that is no number reads as none, as if never typed.
    if (!ECommNumberText::ReadNumber(text.ToQString(), amount))
        return std::nullopt;
    return amount;
}

int PositiveOrOne(const CString& text)
{
    const int quantity = ECommNumberText::IntegerValue(text.ToQString());
    // Both "0" and "-2" become 1, so a loaded quantity is at least 1.
    return quantity > 0 ? quantity : 1;
}

} // namespace

void PaypalQuantityFields::WriteAdd(NameValueList& values, int kind)
{
    // The removal matters when a button changes from a cart kind to another one with the same
    // list.
    if (PaypalKinds::IsCartKind(kind))
        values.SetValue(u"add", u"1");
    else
        values.RemoveValue(u"add");
}

void PaypalQuantityFields::Save(NameValueList& values, int kind) const
{
    WriteAdd(values, kind);
    // With an edit box on the page the customer's entry supplies the quantity, so no fixed one is
    // written.
    if (!m_bEditBoxOnPage)
        values.SetValue(u"quantity", ECommNumberText::FormatCount(m_nQuantity));
    // Removing first clears the mark when the choice is switched off or the kind no longer allows
    // it.
    values.RemoveValue(u"undefined_quantity");
    if ((kind == PaypalKinds::BuyNowForm || kind == PaypalKinds::BuyNowLink) && m_bChangeAtCheckout)
        values.SetValue(u"undefined_quantity", u"1");
    SetCharge(values, u"handling", m_Handling);
    SetCharge(values, u"shipping", m_Shipping);
    SetCharge(values, u"shipping2", m_Shipping2);
}

void PaypalQuantityFields::Load(const NameValueList& values, int kind)
{
    // Load reads m_bEditBoxOnPage but does not set it, so the caller must set it beforehand.
    if (!m_bEditBoxOnPage)
        m_nQuantity = PositiveOrOne(values.GetValue(u"quantity"));
    // Only the presence of the field counts, not its value.
    m_bChangeAtCheckout = (kind == PaypalKinds::BuyNowForm || kind == PaypalKinds::BuyNowLink) &&
                          values.HasValue(u"undefined_quantity");
    m_Handling = LoadCharge(values, u"handling", false);
    m_Shipping = LoadCharge(values, u"shipping", false);
    m_Shipping2 = LoadCharge(values, u"shipping2", false);
}

void PaypalQuantityFields::LoadFromRecord(const NameValueList& record)
{
    using C = PaypalRecordColumns;
    // Only "1" turns the edit box on; an empty or other value leaves it off.
    m_bEditBoxOnPage = record.GetValue(C::Name(C::QuantityStyle)).CompareNoCase(u"1") == 0;
    m_nQuantity = PositiveOrOne(record.GetValue(C::Name(C::Quantity)));
    m_Handling = LoadCharge(record, C::Name(C::Handling), true);
    m_Shipping = LoadCharge(record, C::Name(C::Shipping), true);
    m_Shipping2 = LoadCharge(record, C::Name(C::Shipping2), true);
}

void PaypalQuantityFields::SaveToRecord(NameValueList& record) const
{
    using C = PaypalRecordColumns;
    // Unlike Save, this stores the quantity even when the edit box is on.
    record.SetValue(C::Name(C::Quantity), ECommNumberText::FormatCount(m_nQuantity));
    record.SetValue(C::Name(C::QuantityStyle), m_bEditBoxOnPage ? u"1" : u"0");
    SetCharge(record, C::Name(C::Handling), m_Handling);
    SetCharge(record, C::Name(C::Shipping), m_Shipping);
    SetCharge(record, C::Name(C::Shipping2), m_Shipping2);
}

bool PaypalQuantityFields::ReadQuantity(const QString& text, int& quantity)
{
    int read = 0;
    // A number below 1 is refused, and quantity then keeps its old value.
    if (!ECommNumberText::ReadLeadingInteger(text, read) || read < 1)
        return false;
    quantity = read;
    return true;
}

bool PaypalQuantityFields::ReadCharge(const QString& text, std::optional<double>& charge)
{
    // A blank text is a valid answer here: it clears the charge and returns true.
    if (text.trimmed().isEmpty()) {
        charge.reset();
        return true;
    }
    double amount = 0.0;
    if (!ECommNumberText::ReadNumber(text, amount))
        return false;
    charge = amount;
    return true;
}
