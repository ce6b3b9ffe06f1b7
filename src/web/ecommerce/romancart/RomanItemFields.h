#pragma once

#include <QString>

#include "platform/mfc/CString.h"

class ECommActionInfo;
class NameValueList;
class RomanItemArray;
struct RomanItem;

// The item details page's fields of a RomanCart button: the basket
// settings and, per item, its code, name, price and tax.
class RomanItemFields
{
public:
    struct Basket
    {
        bool clear = false;
        bool display = true;
    };

    // "clearbasket" and "displayCart"; an absent name reads as empty.
    static void LoadBasket(const NameValueList& values, Basket& basket);
    // The cart address into the action, then the two basket fields.
    static void WriteBasket(const Basket& basket, NameValueList& values, ECommActionInfo& action);

    // Item i from a list; after item 0 only when its code or name is
    // there. Grows the array and marks the item in use and initialised.
    static bool Load(RomanItemArray& items, int index, const NameValueList& values, bool advancedTax);
    // The fields of an item in use. A form item added only if selected
    // gets a check box instead of "include"; "mustbuy" goes with item 0
    // when a later item is in use.
    static void Write(int index, const RomanItem& item, bool onForm, bool laterItemInUse, bool databaseRecord,
                      bool advancedTax, NameValueList& values);

    // A price as typed: the whole trimmed text a number not below 0, kept
    // with two decimals.
    static bool ReadPrice(const QString& text, CString& price);
};
