#pragma once

class NameValueList;
class RomanItemArray;
struct RomanItem;

// The quantity page's fields of a RomanCart item: the quantity rules and
// up to five price breaks with their discount group.
class RomanQuantityFields
{
public:
    // Item i from a list; nothing for an index beyond the array.
    static void Load(RomanItemArray& items, int index, const NameValueList& values);
    // Item 0 of a product record: "QuantityStyle" 1 is the edit box.
    static void LoadFromRecord(RomanItem& item, const NameValueList& record);
    // The fields of an item in use. "QuantityStyle" has no prefix, so each
    // further item replaces the first one's value in place.
    static void Write(int index, const RomanItem& item, NameValueList& values);
    static void SaveToRecord(const RomanItem& item, NameValueList& record);
};
