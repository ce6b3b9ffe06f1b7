/*
 * Carries the payment page settings between the members, a form's field list and the action. The
 * named settings travel as fields of the list, while the free ones go through the action's
 * advanced options. The file also holds the table of login countries, which callers walk by count
 * and index.
 */
#include "web/ecommerce/paypal/PaypalPaymentFields.h"

#include <array>

#include "model/links/ECommActionInfo.h"

namespace {

// The size is part of the type, so a new row needs a higher number: too many rows do not compile,
// and too few leave entries with null pointers.
constexpr std::array<PaypalPaymentFields::LoginCountry, 45> kCountries{{
    {u"Anguilla", u"AI"},      {u"Argentina", u"AR"},   {u"Australia", u"AU"},
    {u"Austria", u"AT"},       {u"Belgium", u"BE"},     {u"Brazil", u"BR"},
    {u"Canada", u"CA"},        {u"Chile", u"CL"},       {u"China", u"CN"},
    {u"Costa Rica", u"CR"},    {u"Denmark", u"DK"},     {u"Dominican Republic", u"DO"},
    {u"Ecuador", u"EC"},       {u"Finland", u"FI"},     {u"France", u"FR"},
    {u"Germany", u"DE"},       {u"Greece", u"GR"},      {u"Hong Kong", u"HK"},
    {u"Iceland", u"IS"},       {u"India", u"IN"},       {u"Ireland", u"IE"},
    {u"Israel", u"IL"},        {u"Italy", u"IT"},       {u"Jamaica", u"JM"},
    {u"Japan", u"JP"},         {u"Luxembourg", u"LU"},  {u"Malaysia", u"MY"},
    {u"Mexico", u"MX"},        {u"Monaco", u"MC"},      {u"Netherlands", u"NL"},
    {u"New Zealand", u"NZ"},   {u"Norway", u"NO"},      {u"Portugal", u"PT"},
    {u"Singapore", u"SG"},     {u"South Korea", u"KR"}, {u"Spain", u"ES"},
    {u"Sweden", u"SE"},        {u"Switzerland", u"CH"}, {u"Thailand", u"TH"},
    {u"Taiwan", u"TW"},        {u"Turkey", u"TR"},      {u"United Kingdom", u"GB"},
    {u"United States", u"US"}, {u"Uruguay", u"UY"},     {u"Venezuela", u"VE"},
}};

} // namespace

void PaypalPaymentFields::Save(NameValueList& values, ECommActionInfo& action) const
{
    // An empty text only skips the write; nothing is removed from the list.
    if (!m_strPageStyle.IsEmpty())
        values.SetValue(u"page_style", m_strPageStyle);
    if (!m_strLoginCountry.IsEmpty())
        values.SetValue(u"lc", m_strLoginCountry);
    // The continue text belongs to the return address, so without an address it is not written
    // even if it is filled in.
    if (!m_strSuccessUrl.IsEmpty()) {
        values.SetValue(u"return", m_strSuccessUrl);
        if (!m_strContinueText.IsEmpty())
            values.SetValue(u"cbt", m_strContinueText);
    }
    if (!m_strCancelUrl.IsEmpty())
        values.SetValue(u"cancel_return", m_strCancelUrl);
    // An empty list is passed as null, so the action is given no advanced options at all.
    action.SetAdvancedOptions(m_Advanced.GetCount() > 0 ? &m_Advanced : nullptr);
}

void PaypalPaymentFields::Load(const NameValueList& values, const ECommActionInfo& action)
{
    values.GetValue(u"page_style", m_strPageStyle);
    values.GetValue(u"return", m_strSuccessUrl);
    values.GetValue(u"cancel_return", m_strCancelUrl);
    // This is read without looking at "return"; the pairing is applied when saving.
    values.GetValue(u"cbt", m_strContinueText);
    values.GetValue(u"lc", m_strLoginCountry);
    // When the action has no advanced options, m_Advanced stays as it was.
    if (const NameValueList* advanced = action.GetAdvancedOptions())
        m_Advanced.Assign(*advanced);
}

int PaypalPaymentFields::GetLoginCountryCount()
{
    return static_cast<int>(kCountries.size());
}

const PaypalPaymentFields::LoginCountry& PaypalPaymentFields::GetLoginCountry(int index)
{
    // The range is checked by at(): an index past the end throws std::out_of_range, and so does
    // -1, which the cast turns into a huge number.
    return kCountries.at(static_cast<std::size_t>(index));
}
