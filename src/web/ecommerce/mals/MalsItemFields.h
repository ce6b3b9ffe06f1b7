#pragma once

#include <QString>

#include "platform/mfc/CString.h"

class MalsItemArray;
class NameValueList;
struct MalsItem;

// The item page's fields of a Mal's product: name, stock code, price,
// shipping units and tax rate, numbered by item.
class MalsItemFields
{
public:
    // Item i from a list: item 0 always, a later one when its name field
    // ("product", "product[]" or "productpr" with its number) is there.
    static bool Load(MalsItemArray& items, int index, const NameValueList& values, bool record);
    static void Write(int index, const MalsItem& item, NameValueList& values, bool record);

    // A price as typed: the whole trimmed text a number not below 0, kept
    // with two decimals.
    static bool ReadPrice(const QString& text, CString& price);
    // Shipping units as typed: empty for none, else a number, kept as
    // typed (blanks aside); false for any other text.
    static bool ReadShippingUnits(const QString& text, CString& units);
};
