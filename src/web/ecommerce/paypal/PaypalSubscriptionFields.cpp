/*
 * Translates a subscription's terms to and from PayPal's field names, where a, p and t hold a
 * period's amount, length and unit, and the digits 1, 2 and 3 stand for the first trial, the
 * second trial and the regular cycle. Several switches have no field of their own: Save removes
 * the field when the switch is off, and Load takes its presence as on. Both directions must
 * therefore treat the same fields as optional.
 */
#include "web/ecommerce/paypal/PaypalSubscriptionFields.h"

#include "model/forms/NameValueList.h"
#include "web/ecommerce/ECommCurrencyTable.h"
#include "web/ecommerce/ECommNumberText.h"

namespace {

// For the digit 1, a trial of 2 weeks at "5.00" gives a1 = 5.00, p1 = 2 and t1 = W.
void SaveTrial(NameValueList& values, const PaypalSubscriptionFields::Period& trial, char16_t number)
{
    const CString a = CString(u"a") + CString(number);
    const CString p = CString(u"p") + CString(number);
    const CString t = CString(u"t") + CString(number);
    // The list may hold an earlier save. LoadTrial judges by the amount field alone, so a leftover
    // one would switch the trial on again.
    if (!trial.on) {
        values.RemoveValue(a);
        values.RemoveValue(p);
        values.RemoveValue(t);
        return;
    }
    values.SetValue(a, trial.amount);
    values.SetValue(p, ECommNumberText::FormatCount(trial.length));
    values.SetValue(t, PaypalSubscriptionFields::UnitLetter(trial.unit));
}

void LoadTrial(const NameValueList& values, PaypalSubscriptionFields::Period& trial, char16_t number)
{
    const CString a = CString(u"a") + CString(number);
    // Presence of the amount decides whether the trial is on. Without it the length and unit keep
    // their previous values.
    trial.on = values.GetValue(a, trial.amount);
    if (!trial.on)
        return;
    trial.length =
        ECommNumberText::IntegerValue(values.GetValue(CString(u"p") + CString(number)).ToQString());
    trial.unit = PaypalSubscriptionFields::UnitOfLetter(values.GetValue(CString(u"t") + CString(number)));
}

// Removes the field instead of writing an empty one, because Load takes the mere presence of
// several of these fields as a switch.
void SetOrRemove(NameValueList& values, const char16_t* name, bool set, const CString& value)
{
    if (set)
        values.SetValue(name, value);
    else
        values.RemoveValue(name);
}

} // namespace

void PaypalSubscriptionFields::Save(NameValueList& values) const
{
    // A missing "item_name" is how Load recognises that customers enter the name themselves, hence
    // the negated flag here and there.
    SetOrRemove(values, u"item_name", !m_bCustomerNames, m_strName);
    SetOrRemove(values, u"item_number", !m_strReference.IsEmpty(), m_strReference);
    values.SetValue(u"currency_code", ECommCurrencyTable::GetCurrencyCode(m_nCurrency));
    SetOrRemove(values, u"tax", m_bOverrideTax, m_strTax);
    SaveTrial(values, m_FirstTrial, u'1');
    SaveTrial(values, m_SecondTrial, u'2');
    // The regular period is written whether or not it recurs; its on flag controls only "src"
    // below.
    values.SetValue(u"a3", m_Regular.amount);
    values.SetValue(u"p3", ECommNumberText::FormatCount(m_Regular.length));
    values.SetValue(u"t3", UnitLetter(m_Regular.unit));
    SetOrRemove(values, u"src", m_Regular.on, u"1");
    SetOrRemove(values, u"srt", m_bStopAfter, ECommNumberText::FormatCount(m_nPayments));
    SetOrRemove(values, u"sra", m_bReattempt, u"1");
}

void PaypalSubscriptionFields::Load(const NameValueList& values)
{
    m_bCustomerNames = !values.GetValue(u"item_name", m_strName);
    values.GetValue(u"item_number", m_strReference);
    const int currency = ECommCurrencyTable::FindCurrency(values.GetValue(u"currency_code"));
    // A code the currency table does not find falls back to entry 0, so m_nCurrency does not
    // become negative.
    m_nCurrency = currency < 0 ? 0 : currency;
    m_bOverrideTax = values.GetValue(u"tax", m_strTax);
    LoadTrial(values, m_FirstTrial, u'1');
    LoadTrial(values, m_SecondTrial, u'2');
    values.GetValue(u"a3", m_Regular.amount);
    m_Regular.length = ECommNumberText::IntegerValue(values.GetValue(u"p3").ToQString());
    m_Regular.unit = UnitOfLetter(values.GetValue(u"t3"));
    m_Regular.on = values.HasValue(u"src");
    CString payments;
    m_bStopAfter = values.GetValue(u"srt", payments);
    // Without "srt" the payment count stays as it was, which is 2 in a fresh object.
    if (m_bStopAfter)
        m_nPayments = ECommNumberText::IntegerValue(payments.ToQString());
    m_bReattempt = values.HasValue(u"sra");
}

CString PaypalSubscriptionFields::UnitLetter(int unit)
{
    // A value outside the enum is written as days, the same fallback that UnitOfLetter uses when
    // reading.
    switch (unit) {
    case Weeks:
        return u"W";
    case Months:
        return u"M";
    case Years:
        return u"Y";
    default:
        return u"D";
    }
}

int PaypalSubscriptionFields::UnitOfLetter(const CString& letter)
{
    if (letter == CString(u"W"))
        return Weeks;
    if (letter == CString(u"M"))
        return Months;
    if (letter == CString(u"Y"))
        return Years;
    return Days;
}

bool PaypalSubscriptionFields::ReadAmount(const QString& text, CString& amount)
{
    double value = 0.0;
    // On text that is not a number the caller's amount stays untouched. On success it is
    // rewritten, so "7.5" becomes "7.50".
    if (!ECommNumberText::ReadNumber(text, value))
        return false;
    amount = ECommNumberText::FormatMoney(value);
    return true;
}
