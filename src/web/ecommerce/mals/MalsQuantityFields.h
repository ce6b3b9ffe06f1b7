#pragma once

class MalsItemArray;
class NameValueList;
struct MalsItem;

// The quantity page's fields of a Mal's product: the fixed quantity, how
// the cart treats it, and the price bands.
class MalsQuantityFields
{
public:
    // Item i from a list; nothing for an index beyond the array.
    static void Load(MalsItemArray& items, int index, const NameValueList& values, bool record);
    // Item 0 of a product record: "QuantityStyle" 1 is the edit box.
    static void LoadFromRecord(MalsItem& item, const NameValueList& record);
    static void Write(int index, const MalsItem& item, NameValueList& values, bool record);
    static void SaveToRecord(const MalsItem& item, NameValueList& record);
};
