/*
 * Builds the per-item field names and picks the resource text that describes a button kind.
 */
#include "web/ecommerce/romancart/RomanKinds.h"

#include "platform/common/ResourceStrings.h"
#include "web/ecommerce/ECommFieldNames.h"

CString RomanKinds::ItemPrefix(int item)
{
    // A negative index gets the empty prefix too.
    if (item <= 0)
        return CString();
    return ECommFieldNames::Numbered(u"X%d", item);
}

CString RomanKinds::ItemField(int item, const char16_t* name)
{
    return ItemPrefix(item) + CString(name);
}

CString RomanKinds::ItemField(int item, const char16_t* format, int number)
{
    // The number is filled in before the prefix is added: item 0 with "threshold%d" and 1 gives
    // "threshold1", item 2 gives "X2threshold1".
    return ItemPrefix(item) + ECommFieldNames::Numbered(format, number);
}

CString RomanKinds::GetDescription(int kind, const CString& name)
{
    switch (kind) {
    case AddForm:
    case AddLink: {
        // The name goes in as a value, never as part of the format.
        CString result = LoadResString(IDS_ADD_TO_CART);
        result.Replace(CString(u"%s"), name);
        return result;
    }
    case ViewBasketLink:
        return LoadResString(IDS_VIEW_CART);
    case SearchForm:
        return LoadResString(IDS_SEARCH);
    case RepeatingForm:
    case RepeatingLink:
        return LoadResString(IDS_REPEATING_ADD);
    // None, RepeatingArea and DatabaseRecord end here, as does a number outside the enum.
    default:
        return CString();
    }
}

CString RomanKinds::GetMultipleItemsText()
{
    return LoadResString(IDS_MULTIPLE_ITEMS);
}
