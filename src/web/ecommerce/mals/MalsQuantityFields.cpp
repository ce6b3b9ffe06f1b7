/*
 * Moves a product's quantity settings between a MalsItem and a name/value list, with the record
 * flag choosing how the fields are named. Load and Write do the shared work for forms and product
 * records alike. The two record methods call them for index 0 and handle QuantityStyle themselves,
 * as Load and Write do not touch it.
 */
#include "web/ecommerce/mals/MalsQuantityFields.h"

#include "model/forms/NameValueList.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/mals/MalsItemArray.h"
#include "web/ecommerce/mals/MalsKinds.h"

using K = MalsKinds;

void MalsQuantityFields::Load(MalsItemArray& items, int index, const NameValueList& values, bool record)
{
    if (!items.Holds(index))
        return;
    MalsItem& item = items[static_cast<std::size_t>(index)];
    const CString quantity = values.GetValue(K::ItemField(index, u"qty", record));
    // When a form's quantity is not fixed, or the field is empty, the item keeps the quantity it
    // had. A count of 0 or below becomes 1.
    if ((record || item.m_nQuantityOption == MalsItem::FixedOnForm) && !quantity.IsEmpty()) {
        const int count = ECommNumberText::IntegerValue(quantity.ToQString());
        item.m_nDefaultQuantity = count > 0 ? count : 1;
    }
    const CString handling = values.GetValue(K::ItemField(index, u"noqty", record));
    item.m_nQuantityHandling = handling == CString(u"1")   ? MalsItem::FixedInCheckout
                               : handling == CString(u"2") ? MalsItem::NotDisplayed
                                                           : MalsItem::CustomerCanChange;
    CString bands;
    // The result of the lookup, not the text itself, switches price breaks on.
    item.m_PriceBreaks.m_bUsePriceBreaks = values.GetValue(K::ItemField(index, u"discountpr", record), bands);
    item.m_PriceBreaks.m_strPriceBands = bands;
}

void MalsQuantityFields::LoadFromRecord(MalsItem& item, const NameValueList& record)
{
    item.m_nQuantityOption = record.GetValue(u"QuantityStyle").CompareNoCase(u"1") == 0 ? MalsItem::EditBox
                                                                                       : MalsItem::FixedOnForm;
    // Load works on an array, so the item makes a round trip through a temporary one. Its quantity
    // option is set beforehand and travels with the copy.
    MalsItemArray one;
    one[0] = item;
    Load(one, 0, record, true);
    item = one[0];
}

void MalsQuantityFields::Write(int index, const MalsItem& item, NameValueList& values, bool record)
{
    if (record || item.m_nQuantityOption == MalsItem::FixedOnForm)
        values.SetValue(K::ItemField(index, u"qty", record), ECommNumberText::FormatCount(item.m_nDefaultQuantity));
    // CustomerCanChange writes no field, since Load falls back to it for anything but "1" or "2".
    if (item.m_nQuantityHandling == MalsItem::FixedInCheckout)
        values.SetValue(K::ItemField(index, u"noqty", record), u"1");
    else if (item.m_nQuantityHandling == MalsItem::NotDisplayed)
        values.SetValue(K::ItemField(index, u"noqty", record), u"2");
    if (item.m_PriceBreaks.m_bUsePriceBreaks && !item.m_PriceBreaks.m_strPriceBands.IsEmpty())
        values.SetValue(K::ItemField(index, u"discountpr", record), item.m_PriceBreaks.m_strPriceBands);
}

void MalsQuantityFields::SaveToRecord(const MalsItem& item, NameValueList& record)
{
    Write(0, item, record, true);
    record.SetValue(u"QuantityStyle", item.m_nQuantityOption == MalsItem::EditBox ? u"1" : u"0");
}
