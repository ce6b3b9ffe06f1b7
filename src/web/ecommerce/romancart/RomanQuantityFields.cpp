/*
 * Reads and writes an item's quantity limits, default quantity and price breaks. Load and Write
 * work on a list with prefixed names, and the record versions reuse them with index 0, whose names
 * have no prefix. Whether the customer gets an edit box must be settled in the item before Load
 * runs, because Load only consults that flag and does not read it from the list.
 */
#include "web/ecommerce/romancart/RomanQuantityFields.h"

#include "model/forms/NameValueList.h"
#include "web/ecommerce/ECommFieldNames.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/romancart/RomanItemArray.h"
#include "web/ecommerce/romancart/RomanKinds.h"

using K = RomanKinds;

void RomanQuantityFields::Load(RomanItemArray& items, int index, const NameValueList& values)
{
    if (!items.Holds(index))
        return;
    RomanItem& item = items[static_cast<std::size_t>(index)];
    // Changing the quantity is allowed unless the field says exactly "yes", so an absent field
    // allows it.
    item.m_bCustomerMayChangeQuantity = values.GetValue(K::ItemField(index, u"fixedquantity")) != CString(u"yes");
    item.m_strMinQuantity = values.GetValue(K::ItemField(index, u"minquantity"));
    item.m_strMaxQuantity = values.GetValue(K::ItemField(index, u"maxquantity"));
    const CString quantity = values.GetValue(K::ItemField(index, u"quantity"));
    // With an edit box, or without a quantity in the list, the default quantity already in the
    // item is kept.
    if (!item.m_bQuantityEditBox && !quantity.IsEmpty()) {
        const int count = ECommNumberText::IntegerValue(quantity.ToQString());
        // A count below 1 falls back to 1.
        item.m_nDefaultQuantity = count > 0 ? count : 1;
    }
    RomanPriceBreakInfo& breaks = item.m_PriceBreaks;
    // The flag is worked out again from the rows: one row with both a threshold and a price turns
    // it on, half-filled rows do not.
    breaks.m_bUsePriceBreaks = false;
    for (int row = 0; row < RomanPriceBreakInfo::kRows; ++row) {
        const std::size_t at = static_cast<std::size_t>(row);
        breaks.m_QuantityBreaks[at] = values.GetValue(K::ItemField(index, u"threshold%d", row + 1));
        breaks.m_QuantityPrices[at] = values.GetValue(K::ItemField(index, u"thresholdprice%d", row + 1));
        if (!breaks.m_QuantityBreaks[at].IsEmpty() && !breaks.m_QuantityPrices[at].IsEmpty())
            breaks.m_bUsePriceBreaks = true;
    }
    breaks.m_strQuantityGroup = values.GetValue(K::ItemField(index, u"qdgroup"));
}

void RomanQuantityFields::LoadFromRecord(RomanItem& item, const NameValueList& record)
{
    // This has to precede Load, which skips the quantity field for an edit box.
    item.m_bQuantityEditBox = record.GetValue(u"QuantityStyle").CompareNoCase(u"1") == 0;
    RomanItemArray one;
    // Load works on an array, so the item goes through a temporary one; copying it in first
    // preserves the members Load does not set.
    one[0] = item;
    Load(one, 0, record);
    item = one[0];
}

void RomanQuantityFields::Write(int index, const RomanItem& item, NameValueList& values)
{
    values.SetValue(u"QuantityStyle", item.m_bQuantityEditBox ? u"1" : u"0");
    // An edit box writes no fixed quantity here.
    if (!item.m_bQuantityEditBox)
        values.SetValue(K::ItemField(index, u"quantity"), ECommNumberText::FormatCount(item.m_nDefaultQuantity));
    if (!item.m_bCustomerMayChangeQuantity)
        values.SetValue(K::ItemField(index, u"fixedquantity"), u"yes");
    ECommFieldNames::SetWhenNotEmpty(values, K::ItemField(index, u"minquantity"), item.m_strMinQuantity);
    ECommFieldNames::SetWhenNotEmpty(values, K::ItemField(index, u"maxquantity"), item.m_strMaxQuantity);
    const RomanPriceBreakInfo& breaks = item.m_PriceBreaks;
    // The discount group is left out too when price breaks are off.
    if (!breaks.m_bUsePriceBreaks)
        return;
    for (int row = 0; row < RomanPriceBreakInfo::kRows; ++row) {
        const std::size_t at = static_cast<std::size_t>(row);
        // Incomplete rows are skipped without renumbering: if only rows 0 and 2 are filled,
        // threshold1 and threshold3 are written.
        if (!breaks.m_QuantityBreaks[at].IsEmpty() && !breaks.m_QuantityPrices[at].IsEmpty()) {
            values.SetValue(K::ItemField(index, u"threshold%d", row + 1), breaks.m_QuantityBreaks[at]);
            values.SetValue(K::ItemField(index, u"thresholdprice%d", row + 1), breaks.m_QuantityPrices[at]);
        }
        // Placed inside the loop so that the group follows the first break and precedes the
        // second; it is written even if row 0 itself was skipped.
        if (row == 0)
            ECommFieldNames::SetWhenNotEmpty(values, K::ItemField(index, u"qdgroup"), breaks.m_strQuantityGroup);
    }
}

void RomanQuantityFields::SaveToRecord(const RomanItem& item, NameValueList& record)
{
    Write(0, item, record);
    record.SetValue(u"QuantityStyle", item.m_bQuantityEditBox ? u"1" : u"0");
}
