/*
 * Moves the basket settings and each item's code, name, price and tax between a name/value list
 * and the item structures. Load handles one index per call, and a false result tells the caller
 * that the index holds no item. Write is the reverse for one item and leaves out an empty code or
 * tax. The advancedTax argument must agree on both sides, since it decides whether taxband or tax
 * is carried.
 */
#include "web/ecommerce/romancart/RomanItemFields.h"

#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "web/ecommerce/ECommFieldNames.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/romancart/RomanItemArray.h"
#include "web/ecommerce/romancart/RomanKinds.h"

using K = RomanKinds;

void RomanItemFields::LoadBasket(const NameValueList& values, Basket& basket)
{
    // The two settings compare with opposite words, so an absent clearbasket means false while an
    // absent displayCart means true.
    basket.clear = values.GetValue(u"clearbasket") == CString(u"yes");
    basket.display = values.GetValue(u"displayCart") != CString(u"no");
}

void RomanItemFields::WriteBasket(const Basket& basket, NameValueList& values, ECommActionInfo& action)
{
    action.m_strScriptUrl = ECommProviderHosts::RomanCartUrl();
    // Only departures from the defaults are written, since LoadBasket reads a missing name as the
    // default.
    if (basket.clear)
        values.SetValue(u"clearbasket", u"yes");
    if (!basket.display)
        values.SetValue(u"displayCart", u"no");
}

bool RomanItemFields::Load(RomanItemArray& items, int index, const NameValueList& values, bool advancedTax)
{
    if (index < 0 || index >= K::kMaxItems)
        return false;
    const CString codeName = K::ItemField(index, u"itemcode");
    const CString nameName = K::ItemField(index, u"itemname");
    // Item 0 is accepted even from an empty list; a later item needs just one of the two names
    // present, even with an empty value.
    if (index > 0 && !values.HasValue(codeName) && !values.HasValue(nameName))
        return false;
    // Growing comes after the checks, so a refused index leaves the array as it was.
    RomanItem& item = items.Grow(index);
    item.m_bInUse = true;
    item.m_bInitialised = true;
    item.m_strCode = values.GetValue(codeName);
    item.m_strName = values.GetValue(nameName);
    item.m_strPrice = values.GetValue(K::ItemField(index, u"price"));
    // Just one of the two tax members is assigned; the other keeps what the item already held.
    if (advancedTax)
        item.m_strTaxBand = values.GetValue(K::ItemField(index, u"taxband"));
    else
        item.m_strTaxRate = values.GetValue(K::ItemField(index, u"tax"));
    return true;
}

void RomanItemFields::Write(int index, const RomanItem& item, bool onForm, bool laterItemInUse,
                            bool databaseRecord, bool advancedTax, NameValueList& values)
{
    ECommFieldNames::SetWhenNotEmpty(values, K::ItemField(index, u"itemcode"), item.m_strCode);
    // Name and price are written even when empty, unlike the code and the tax.
    values.SetValue(K::ItemField(index, u"itemname"), item.m_strName);
    values.SetValue(K::ItemField(index, u"price"), item.m_strPrice);
    // A link or a record has no check box: its items are always added.
    if (!onForm || databaseRecord || !item.m_bAddedIfSelected)
        values.SetValue(K::ItemField(index, u"include"), u"on");
    // This name has no item prefix, so it is written once, along with item 0.
    if (index == 0 && laterItemInUse && !databaseRecord)
        values.SetValue(u"mustbuy", u"no");
    if (advancedTax)
        ECommFieldNames::SetWhenNotEmpty(values, K::ItemField(index, u"taxband"), item.m_strTaxBand);
    else
        ECommFieldNames::SetWhenNotEmpty(values, K::ItemField(index, u"tax"), item.m_strTaxRate);
}

bool RomanItemFields::ReadPrice(const QString& text, CString& price)
{
    double value = 0;
    // On failure price keeps its old text. Zero is accepted, and 3.5 is stored as 3.50.
    if (!ECommNumberText::ReadNumber(text, value) || value < 0)
        return false;
    price = ECommNumberText::FormatMoney(value);
    return true;
}
