/*
 * Moves a Mal's product between its struct and the named values of a list or record, and checks
 * typed prices and shipping units. Load and Write take their names from MalsKinds, so both sides
 * agree on the numbering, and the record flag drops the numbers.
 */
#include "web/ecommerce/mals/MalsItemFields.h"

#include "model/forms/NameValueList.h"
#include "web/ecommerce/ECommFieldNames.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/mals/MalsItemArray.h"
#include "web/ecommerce/mals/MalsKinds.h"

using K = MalsKinds;

bool MalsItemFields::Load(MalsItemArray& items, int index, const NameValueList& values, bool record)
{
    if (index < 0 || index >= K::kMaxItems)
        return false;
    const CString plain = K::ItemField(index, u"product", record);
    const CString listed = K::NameField(index, false);
    // Index 0 skips this test and is loaded even from an empty list; a later index needs one of
    // its three names, for index 2 "product3", "product3[]" or "productpr3".
    if (index > 0 && !values.HasValue(plain) && !values.HasValue(listed) &&
        !values.HasValue(K::ItemField(index, u"productpr", record)))
        return false;
    MalsItem& item = items.Grow(index);
    item.m_bInUse = true;
    item.m_bDefined = true;
    // The plain name wins when present, even if its value is empty; the bracketed one is the
    // fallback.
    if (!values.GetValue(plain, item.m_strName))
        item.m_strName = values.GetValue(listed);
    item.m_strStockCode = values.GetValue(K::ItemField(index, u"scode", record));
    item.m_strPrice = values.GetValue(K::ItemField(index, u"price", record));
    item.m_strShippingUnits = values.GetValue(K::ItemField(index, u"units", record));
    item.m_strTaxRate = values.GetValue(K::ItemField(index, u"tax", record));
    return true;
}

void MalsItemFields::Write(int index, const MalsItem& item, NameValueList& values, bool record)
{
    // Name and price are written even when empty, and the name entry is what lets Load find a
    // later item again.
    values.SetValue(K::NameField(index, record), item.m_strName);
    ECommFieldNames::SetWhenNotEmpty(values, K::ItemField(index, u"scode", record), item.m_strStockCode);
    values.SetValue(K::ItemField(index, u"price", record), item.m_strPrice);
    ECommFieldNames::SetWhenNotEmpty(values, K::ItemField(index, u"units", record), item.m_strShippingUnits);
    ECommFieldNames::SetWhenNotEmpty(values, K::ItemField(index, u"tax", record), item.m_strTaxRate);
}

bool MalsItemFields::ReadPrice(const QString& text, CString& price)
{
    double value = 0;
    // On a refusal the caller's price is left unchanged; 0 is accepted.
    if (!ECommNumberText::ReadNumber(text, value) || value < 0)
        return false;
    price = ECommNumberText::FormatMoney(value);
    return true;
}

bool MalsItemFields::ReadShippingUnits(const QString& text, CString& units)
{
    const QString trimmed = text.trimmed();
    double value = 0;
    // The number read serves as a check alone, since the text itself is stored.
    if (!trimmed.isEmpty() && !ECommNumberText::ReadNumber(trimmed, value))
        return false;
    units = CString(trimmed);
    return true;
}
