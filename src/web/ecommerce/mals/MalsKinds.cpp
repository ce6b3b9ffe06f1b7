/*
 * Builds the field names and descriptions that the Mal's code shares, so that writers and loaders
 * use the same spelling.
 */
#include "web/ecommerce/mals/MalsKinds.h"

#include <QString>

#include "platform/common/ResourceStrings.h"

CString MalsKinds::ItemField(int item, const char16_t* base, bool record)
{
    CString name(base);
    // Items count from 0 in the code and from 1 in the names: item 0 gives "price1", and in a
    // record "price".
    if (!record)
        name += CString(QString::number(item + 1));
    return name;
}

CString MalsKinds::NameField(int item, bool record)
{
    return record ? CString(u"product") : ItemField(item, u"product") + CString(u"[]");
}

bool MalsKinds::GetDescription(int kind, const CString& name, CString& description)
{
    switch (kind) {
    case AddForm:
    case AddLink:
        // The name goes in as a value, never as part of the format.
        description = LoadResString(IDS_ADD_TO_CART);
        description.Replace(CString(u"%s"), name);
        return true;
    case ViewBasketLink:
        description = LoadResString(IDS_VIEW_CART);
        return true;
    case RepeatingForm:
    case RepeatingLink:
        description = LoadResString(IDS_REPEATING_ADD);
        return true;
    default:
        // None and RepeatingArea end here with the description untouched.
        return false;
    }
}
