#pragma once

// The "_item" entries of the theme-graphic maps' property forms: each item
// names its key in "_first" and holds its value under "_second".

#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CString.h"

namespace ThemeGraphicItems {

inline constexpr const char16_t* kItemKey = u"_item";
inline constexpr const char16_t* kFirstKey = u"_first";
inline constexpr const char16_t* kSecondKey = u"_second";
inline constexpr const char16_t* kValueKey = u"_value";

// A new item of the list holding the key.
inline IClassProperty* AddItem(IClassProperty* list, const CString& key)
{
    IClassProperty* item = list->AddChild(kItemKey);
    item->AddChild(kFirstKey)->SetValue(kValueKey, CVariant(key));
    return item;
}

// The item's key; false for an item without one.
inline bool ReadKey(IClassProperty* item, CString& key)
{
    CVariant stored;
    IClassProperty* first = item->FindChild(kFirstKey);
    return first && first->GetValue(kValueKey, stored) && stored.ToString(key);
}

// The plain value under "_second"; false when there is none.
inline bool ReadValue(IClassProperty* item, CVariant& value)
{
    IClassProperty* second = item->FindChild(kSecondKey);
    return second && second->GetValue(kValueKey, value);
}

inline void WriteValue(IClassProperty* item, const CVariant& value)
{
    item->AddChild(kSecondKey)->SetValue(kValueKey, value);
}

} // namespace ThemeGraphicItems
