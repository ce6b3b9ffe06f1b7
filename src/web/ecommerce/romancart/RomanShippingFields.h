#pragma once

#include "platform/mfc/CString.h"

class NameValueList;
class RomanItemArray;
struct RomanItem;

// The shipping page's fields of a RomanCart item: tangible, weight, the
// prices per basic shipping method ("shipping%d") and the shipping group.
class RomanShippingFields
{
public:
    // Item i from a list; nothing for an index beyond the array. Each name
    // that reads as the item's prefix and "shipping%d" starts a method,
    // kept when one of its four prices is there.
    static void Load(RomanItemArray& items, int index, const NameValueList& values);
    // All four prices of every method, even when empty.
    static void Write(int index, const RomanItem& item, NameValueList& values);

    // The method number of "shipping%d" (blanks and case aside); false for
    // any other text.
    static bool ReadMethodName(const CString& text, int& method);
};
