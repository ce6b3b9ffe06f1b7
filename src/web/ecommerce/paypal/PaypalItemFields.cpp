/*
 * Moves one item's details between the members and two stores, a form's field list and a product
 * database record, and checks numbers typed by the user. In the field list a missing field has a
 * meaning: without item_name or amount the customer supplies it. A record instead marks an unused
 * tax or weight with an empty column. The Read functions change their outputs only when they
 * return true.
 */
#include "web/ecommerce/paypal/PaypalItemFields.h"

#include "model/forms/NameValueList.h"
#include "web/ecommerce/ECommCurrencyTable.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/paypal/PaypalRecordColumns.h"

namespace {

int CurrencyIndex(const CString& code)
{
    // An unknown or missing code becomes entry 0, so the index can be used in the table without a
    // further check.
    const int index = ECommCurrencyTable::FindCurrency(code);
    return index < 0 ? 0 : index;
}

} // namespace

void PaypalItemFields::Load(const NameValueList& values, bool cartOrRecord)
{
    // The flag is the lookup's result turned round: a list without item_name leaves the name to
    // the customer. The amount below works the same way.
    m_bCustomerNamesItem = !values.GetValue(u"item_name", m_strName);
    values.GetValue(u"item_number", m_strId);
    m_nCurrency = CurrencyIndex(values.GetValue(u"currency_code"));
    m_bCustomerSetsAmount = !values.GetValue(u"amount", m_strPrice);
    m_bOverrideTax = values.GetValue(u"tax", m_strTax);
    m_bHasWeight = values.GetValue(u"weight", m_strWeight);
    // Without a weight the unit keeps its earlier value, "lbs" in a new object.
    if (m_bHasWeight)
        m_strWeightUnit = values.GetValue(u"weight_unit");
    // This has to follow the lookups, which would set the flags again for a missing field.
    if (cartOrRecord) {
        m_bCustomerNamesItem = false;
        m_bCustomerSetsAmount = false;
    }
}

void PaypalItemFields::Save(NameValueList& values) const
{
    if (!m_bCustomerNamesItem) {
        values.SetValue(u"item_name", m_strName);
        // The id is written only along with a name, and only when there is one.
        if (!m_strId.IsEmpty())
            values.SetValue(u"item_number", m_strId);
    }
    values.SetValue(u"currency_code", ECommCurrencyTable::GetCurrencyCode(m_nCurrency));
    if (!m_bCustomerSetsAmount)
        values.SetValue(u"amount", m_strPrice);
    if (m_bOverrideTax)
        values.SetValue(u"tax", m_strTax);
    if (m_bHasWeight) {
        values.SetValue(u"weight", m_strWeight);
        values.SetValue(u"weight_unit", m_strWeightUnit);
    }
}

void PaypalItemFields::LoadFromRecord(const NameValueList& record)
{
    using C = PaypalRecordColumns;
    m_strName = record.GetValue(C::Name(C::ItemName));
    m_strId = record.GetValue(C::Name(C::ItemId));
    m_strPrice = record.GetValue(C::Name(C::Price));
    m_strTax = record.GetValue(C::Name(C::Tax));
    // The record has no separate flag for tax or weight, so a non-empty text turns each one on.
    m_bOverrideTax = !m_strTax.IsEmpty();
    m_strWeight = record.GetValue(C::Name(C::Weight));
    m_bHasWeight = !m_strWeight.IsEmpty();
    if (m_bHasWeight)
        m_strWeightUnit = record.GetValue(C::Name(C::WeightUnits));
    m_bCustomerNamesItem = false;
    m_bCustomerSetsAmount = false;
    // The currency is not read from the record; the first table entry is used.
    m_nCurrency = 0;
}

void PaypalItemFields::SaveToRecord(NameValueList& record) const
{
    using C = PaypalRecordColumns;
    record.SetValue(C::Name(C::ItemName), m_strName);
    record.SetValue(C::Name(C::ItemId), m_strId);
    record.SetValue(C::Name(C::Price), m_strPrice);
    // Empty text is written rather than skipped, so it replaces an older value and LoadFromRecord
    // turns the flag off again.
    record.SetValue(C::Name(C::Tax), m_bOverrideTax ? m_strTax : CString());
    record.SetValue(C::Name(C::Weight), m_bHasWeight ? m_strWeight : CString());
    record.SetValue(C::Name(C::WeightUnits), m_bHasWeight ? m_strWeightUnit : CString());
}

bool PaypalItemFields::ReadPrice(const QString& text, bool emptyAllowed, CString& price)
{
    if (emptyAllowed && text.trimmed().isEmpty()) {
        price.Empty();
        return true;
    }
    double amount = 0.0;
    // With two decimals a smaller amount such as 0.004 would become 0.00, so it is refused.
    if (!ECommNumberText::ReadNumber(text, amount) || amount < 0.005)
        return false;
    price = ECommNumberText::FormatMoney(amount);
    return true;
}

bool PaypalItemFields::ReadTax(const QString& text, CString& tax)
{
    double amount = 0.0;
    if (!ECommNumberText::ReadNumber(text, amount) || amount < 0.0)
        return false;
    tax = ECommNumberText::FormatMoney(amount);
    return true;
}

bool PaypalItemFields::ReadWeight(const QString& text, bool& hasWeight, CString& weight)
{
    // A blank text means no weight and succeeds, whereas "0" counts as a weight of zero.
    if (text.trimmed().isEmpty()) {
        hasWeight = false;
        weight.Empty();
        return true;
    }
    double amount = 0.0;
    if (!ECommNumberText::ReadNumber(text, amount) || amount < 0.0)
        return false;
    hasWeight = true;
    weight = ECommNumberText::FormatMoney(amount);
    return true;
}
